/*
 * Keeps a switch's knob, its on and off objects and its colour in step with the toggle's state.
 * Refresh derives the whole look from IsOn, so it can be called at any time and repeated. It runs
 * on enabling and after each reported change, which is heard only between OnEnable and OnDisable.
 */
#include "ui/widgets/CustomToggleSlider.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "ui/widgets/ClickSound.h"

namespace Orvik::Components {

REGISTER_COMPONENT(CustomToggleSlider);

void CustomToggleSlider::Describe(Fields<CustomToggleSlider>& fields) {
    fields.Base<Toggle>();
    fields.Add("txtLabel", &CustomToggleSlider::txtLabel);
    fields.Add("toggleTransform", &CustomToggleSlider::toggleTransform);
    fields.Add("onPosition", &CustomToggleSlider::onPosition);
    fields.Add("offPosition", &CustomToggleSlider::offPosition);
    fields.Add("enableOnOffContent", &CustomToggleSlider::enableOnOffContent);
    fields.Add("onObjects", &CustomToggleSlider::onObjects);
    fields.Add("offObjects", &CustomToggleSlider::offObjects);
    fields.Add("enableOnOffColor", &CustomToggleSlider::enableOnOffColor);
    fields.Add("onColor", &CustomToggleSlider::onColor);
    fields.Add("offColor", &CustomToggleSlider::offColor);
    fields.Add("sfxClip", &CustomToggleSlider::sfxClip);
}

void CustomToggleSlider::OnEnable() {
    Toggle::OnEnable();
    // The state may have changed while nothing was listening, so the look is rebuilt here, without
    // a sound.
    Refresh();
    onValueChanged.Add(this, &CustomToggleSlider::OnValueChanged);
}

void CustomToggleSlider::OnDisable() {
    Toggle::OnDisable();
    onValueChanged.Remove(this, &CustomToggleSlider::OnValueChanged);
}

void CustomToggleSlider::OnValueChanged(bool on) {
    // Only switching on makes a sound.
    if (on) PlayClickSound(sfxClip);
    Refresh();
}

void CustomToggleSlider::Refresh() {
    if (enableOnOffContent) {
        for (const Ref<SceneObject>& object : onObjects) object->SetActive(IsOn());
        for (const Ref<SceneObject>& object : offObjects) object->SetActive(!IsOn());
    }
    // The colour belongs to the knob's Image, so without a knob there is nothing left to update.
    if (!toggleTransform) return;
    toggleTransform->SetAnchoredPosition(IsOn() ? onPosition : offPosition);
    if (enableOnOffColor) toggleTransform->GetComponent<Image>()->SetColor(IsOn() ? onColor : offColor);
}

}  // namespace Orvik::Components
