#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Orvik::Components {

/// A page of the pager. Its component is enabled only for the one frame in which it has work to do.
class MainMenuScrollItem : public Component {
public:
    static void Describe(Fields<MainMenuScrollItem>& fields);

    bool Showed() const;
    virtual void Show();
    virtual void Hide();
    RectTransform& Rect() const;

    virtual void Init() = 0;

    /// Fills the page from the game's data.
    virtual void Commit() = 0;

    /// Asks for a Commit in the next update.
    void Stage();

protected:
    void OnUpdate() override;

    bool IsStaged() const { return m_Staged; }
    /// Runs the Commit that was asked for, if one was; gives whether it ran.
    bool CommitStaged();

    /// All that the page shows.
    Ref<RectTransform> m_Main;
    Ref<Canvas> m_MainCanvas;

private:
    bool m_Staged = false;
};

}  // namespace Orvik::Components
