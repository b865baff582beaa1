#pragma once

#include "engine/canvas/controls/Button.h"
#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Material;
class Sprite;
}  // namespace Engine

namespace Orvik::Components {

/// The game's button. It shrinks and sounds when pressed, and has an inactive look in which it takes no clicks
/// but may still answer a press.
class JustButton : public Button {
public:
    enum class PivotForScale { Bot, Top, TopLeft, BotLeft, TopRight, BotRight, Center };

    /// The side by which a sliced sprite is fitted to a button smaller than itself.
    enum class PerfectRatio { None, Width, Height };

    static void Describe(Fields<JustButton>& fields);

    /// Its image: the one that was given, or else its target graphic. May be absent.
    Ref<Image> Img() const;
    Asset<Material> ImgMaterial() const;
    void SetImgMaterial(Asset<Material> material);

    /// Rectangles that shrink together with it.
    const List<Ref<RectTransform>>& RelatedObjects() const { return mRelatedObjects; }

    /// Switches between the active and the inactive state.
    virtual void SetEnable(bool active);
    bool Enabled() const { return IsEnabled() && mActive; }

    /// Runs when it is pressed while inactive.
    virtual void SetInactiveStateAction(Action<> action);
    void EnableGrey(bool grey) { mGreyMatEnabled = grey; }
    void SetActiveSprite(Asset<Sprite> sprite) { mImgActive = std::move(sprite); }
    void SetPivotForFX(PivotForScale pivot) { mPivotForFX = pivot; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSelect() override;

protected:
    void OnEnable() override;
    void OnStart() override { mPrePivot = mPivotForFX; }
    void OnDisable() override;

private:
    void ScaleBy(float factor);
    void RefreshPivot();
    void FitSlicedSprite();

    PivotForScale mPivotForFX = PivotForScale::Bot;
    bool mEnabledFX = true;
    Ref<Image> mImg;
    List<Ref<RectTransform>> mRelatedObjects;
    Vec2 mInitialScale{1};
    PerfectRatio m_PerfectRatio = PerfectRatio::Height;

    /// The inactive look: grey, or another sprite.
    bool mGreyMatEnabled = false;
    bool mImgSwapEnabled = false;
    Asset<Sprite> mImgActive;
    Asset<Sprite> mImgInactive;
    std::string m_SFXClip = "button";

    /// The sprite that was last fitted, and the pivot that was last applied.
    int m_PerfectSpriteId = 0;
    PivotForScale mPrePivot = PivotForScale::Bot;
    Action<> mInactionStateAction;
    bool mActive = true;
};

}  // namespace Orvik::Components
