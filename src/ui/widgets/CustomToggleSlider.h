/*
 * Declares a toggle whose optional looks, content and colour, each have their own enabling flag.
 */
#pragma once

#include "engine/canvas/controls/Toggle.h"
#include "framework/Namespaces.h"

namespace Engine {
class Label;
}

namespace Orvik::Components {

/// An on/off switch whose knob jumps between two places.
class CustomToggleSlider final : public Toggle {
public:
    static void Describe(Fields<CustomToggleSlider>& fields);

    Ref<Label> txtLabel;

    /// The knob.
    Ref<RectTransform> toggleTransform;
    Vec2 onPosition;
    Vec2 offPosition;

    // While false, both object lists are left as they are.
    bool enableOnOffContent = false;
    List<Ref<SceneObject>> onObjects;
    List<Ref<SceneObject>> offObjects;

    // Tints the knob, which then needs an Image on its own object.
    bool enableOnOffColor = false;
    Color onColor;
    Color offColor;
    // An empty name makes the switch silent.
    std::string sfxClip = "button";

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnValueChanged(bool on);
    void Refresh();
};

}  // namespace Orvik::Components
