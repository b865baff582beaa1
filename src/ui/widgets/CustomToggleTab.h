#pragma once

#include "engine/canvas/controls/Toggle.h"
#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Orvik::Components {

class CustomToggleGroup;

/// A tab that restyles itself when it is switched, and can be locked. Its tween runs in game time, so a tab that is
/// shown while the game is paused needs a `tweenTime` of 0.
class CustomToggleTab : public Toggle {
public:
    static void Describe(Fields<CustomToggleTab>& fields);

    /// As SetOn, but it also reports when only the tab's look lags behind its state.
    void SetIsOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    Ref<Image> imgBackground;
    Ref<Label> txtLabel;
    List<Ref<Label>> additionalLabels;

    /// Shown while it is on, and while it is off.
    List<Ref<RectTransform>> contentsInActive;
    List<Ref<RectTransform>> contentsInDeactive;
    std::string sfxClip = "button";

    bool enableBgSpriteSwitch = false;
    Asset<Sprite> sptActiveBackground;
    Asset<Sprite> sptInactiveBackground;

    bool enableBgColorSwitch = false;
    Color colorActiveBackground;
    Color colorInactiveBackground;

    bool enableTextColorSwitch = false;
    Color colorActiveText;
    Color colorInactiveText;

    bool enableSizeSwitch = false;
    Vec2 sizeActive;
    Vec2 sizeDeactive;

    bool enableFontSizeSwitch = false;
    float fontSizeActive = 0;
    float fontSizeInactive = 0;

    float tweenTime = 0.5f;

    /// A click on a locked tab only runs the callback.
    bool isLocked = false;
    Action<> OnClickOnLock;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnValueChanged(bool on);
    void Refresh();
    void RefreshByTween();
    void SwitchContents();

    /// 0 is the look of a tab that is off, and 1 of one that is on.
    void Restyle(float onness);
    void MoveHighlight();

    Ref<CustomToggleGroup> mCustomToggleGroup;

    /// The state to which the tween last restyled it.
    bool mIsOn = false;
};

}  // namespace Orvik::Components
