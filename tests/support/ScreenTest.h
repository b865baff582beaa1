#pragma once

#include "pilot/Pilot.h"
#include "support/GameDataTest.h"

namespace BW {

/// With BRIMWALD_SHOT_FOLDER set, saves the frame there as "<name>.png". Either way, fails the test on any visible
/// text that is cut off or lacks a glyph.
void CheckScreen(Pilot& pilot, const std::string& name);

/// A loaded game with an empty canvas, for trying panels and widgets with real touches.
class ScreenTest : public GameDataTest {
protected:
    /// Clones a template, by its path or as text, onto the canvas.
    template <class T>
    Ref<T> Show(const std::string& source) {
        if (source.starts_with('{')) return Spawn<T>(source, m_Canvas);
        return Clone(Templates::Require(source), m_Canvas)->GetComponentInChildren<T>();
    }

    /// The text of a label below the canvas: "Title", or "Window/Title".
    std::string TextOf(std::string_view path) const;

    Pilot m_Pilot;
    Ref<SceneObject> m_Canvas =
        Spawn(R"({"extends": ["UI/Styles/Canvases#Screen", "UI/Styles/Canvases#Backdrop"], "name": "Canvas"})");
};

}  // namespace BW
