/*
 * Restyles a tab between an off look and an on look, either at once or through a tween.
 * OnValueChanged picks the way by tweenTime, and both ways share SwitchContents for what can only
 * flip and Restyle for what can be blended. The tab that turns on also sends its group's highlight
 * to itself. mIsOn remembers the state that was last handled, apart from the toggle's own IsOn.
 */
#include "ui/widgets/CustomToggleTab.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/CustomToggleGroup.h"

namespace Orvik::Components {

REGISTER_COMPONENT(CustomToggleTab);

void CustomToggleTab::Describe(Fields<CustomToggleTab>& fields) {
    using Self = CustomToggleTab;
    fields.Base<Toggle>();
    fields.Add("imgBackground", &Self::imgBackground);
    fields.Add("txtLabel", &Self::txtLabel);
    fields.Add("contentsInActive", &Self::contentsInActive);
    fields.Add("contentsInDeactive", &Self::contentsInDeactive);
    fields.Add("additionalLabels", &Self::additionalLabels);
    fields.Add("sfxClip", &Self::sfxClip);
    fields.Add("enableBgSpriteSwitch", &Self::enableBgSpriteSwitch);
    fields.Add("sptActiveBackground", &Self::sptActiveBackground);
    fields.Add("sptInactiveBackground", &Self::sptInactiveBackground);
    fields.Add("enableBgColorSwitch", &Self::enableBgColorSwitch);
    fields.Add("colorActiveBackground", &Self::colorActiveBackground);
    fields.Add("colorInactiveBackground", &Self::colorInactiveBackground);
    fields.Add("enableTextColorSwitch", &Self::enableTextColorSwitch);
    fields.Add("colorActiveText", &Self::colorActiveText);
    fields.Add("colorInactiveText", &Self::colorInactiveText);
    fields.Add("enableSizeSwitch", &Self::enableSizeSwitch);
    fields.Add("sizeActive", &Self::sizeActive);
    fields.Add("sizeDeactive", &Self::sizeDeactive);
    fields.Add("enableFontSizeSwitch", &Self::enableFontSizeSwitch);
    fields.Add("fontSizeActive", &Self::fontSizeActive);
    fields.Add("fontSizeInactive", &Self::fontSizeInactive);
    fields.Add("tweenTime", &Self::tweenTime);
    fields.Add("isLocked", &Self::isLocked);
}

void CustomToggleTab::OnEnable() {
    Toggle::OnEnable();
    onValueChanged.Add(this, &CustomToggleTab::OnValueChanged);
    // Enabling applies the present state directly, since changes made while the tab was disabled
    // did not reach OnValueChanged.
    Refresh();
}

void CustomToggleTab::OnStart() {
    // Empty if the group is of another kind or there is none; MoveHighlight then does nothing.
    mCustomToggleGroup = Group().As<CustomToggleGroup>();
    mIsOn = IsOn();
}

void CustomToggleTab::OnDisable() {
    Toggle::OnDisable();
    onValueChanged.Remove(this, &CustomToggleTab::OnValueChanged);
}

void CustomToggleTab::SetIsOn(bool on) {
    SetOn(on);
    if (std::exchange(mIsOn, on) != on) onValueChanged.Raise(on);
}

void CustomToggleTab::OnPointerClick(const PointerEvent& event) {
    // The lock stops clicks only: SetIsOn can still switch a locked tab from code.
    isLocked ? OnClickOnLock() : Toggle::OnPointerClick(event);
}

void CustomToggleTab::OnValueChanged(bool on) {
    if (on) PlayClickSound(sfxClip);
    tweenTime > 0 ? RefreshByTween() : Refresh();
}

void CustomToggleTab::Refresh() {
    SwitchContents();
    Restyle(IsOn() ? 1 : 0);
    MoveHighlight();
}

void CustomToggleTab::RefreshByTween() {
    // Stores the new state and compares the old one with it. A repeated report of the same state
    // ends here, so that the tween does not start over from the opposite look.
    if (std::exchange(mIsOn, IsOn()) == IsOn()) return;
    SwitchContents();
    if (!enableSizeSwitch && !enableTextColorSwitch && !enableBgColorSwitch && !enableFontSizeSwitch) return;

    const float goal = IsOn() ? 1 : 0;
    Tweens::KillAllOf(this);
    // Turning on runs from 0 to 1, and turning off from 1 to 0. The earlier tween is killed first,
    // as two of them would write opposite looks to the same widgets.
    Tweens::Value(this, 1 - goal, goal, tweenTime, Bind(this, &CustomToggleTab::Restyle)).SetEase(Ease::OutCubic);
    MoveHighlight();
}

void CustomToggleTab::SwitchContents() {
    for (const Ref<RectTransform>& content : contentsInActive) content->Owner().SetActive(IsOn());
    for (const Ref<RectTransform>& content : contentsInDeactive) content->Owner().SetActive(!IsOn());
    // A sprite cannot be blended, so it changes at the start of the tween.
    if (enableBgSpriteSwitch) imgBackground->SetSprite(IsOn() ? sptActiveBackground : sptInactiveBackground);
}

void CustomToggleTab::Restyle(float onness) {
    // Works for sizes, colours and numbers alike. With a font size of 20 when off and 30 when on,
    // an onness of 0.25 gives 15 + 7.5 = 22.5.
    const auto between = [onness](const auto& off, const auto& on) { return off * (1 - onness) + on * onness; };
    if (enableSizeSwitch) Rect().SetSizeDelta(between(sizeDeactive, sizeActive));
    if (enableBgColorSwitch) imgBackground->SetColor(between(colorInactiveBackground, colorActiveBackground));

    // A copy, so that adding the main label does not make additionalLabels grow at every tween
    // step.
    List<Ref<Label>> labels = additionalLabels;
    if (txtLabel) labels.push_back(txtLabel);
    for (const Ref<Label>& label : labels) {
        if (enableTextColorSwitch) label->SetColor(between(colorInactiveText, colorActiveText));
        if (enableFontSizeSwitch) label->SetFontSize(between(fontSizeInactive, fontSizeActive));
    }
}

void CustomToggleTab::MoveHighlight() {
    // Only the tab that is on may call the highlight; the one being switched off would pull it
    // back. The group receives the same duration, so the slide and the restyling end together, and
    // a time of 0 makes it jump.
    if (IsOn() && mCustomToggleGroup) mCustomToggleGroup->SetTarget(Rect(), tweenTime);
}

}  // namespace Orvik::Components
