/*
 * Adds to a button a shrinking press effect, a click sound, an inactive look and an action for
 * presses while inactive. mActive tells whether it works as a button, whereas the component's
 * enabled state tells whether it takes input at all, so an inactive button with an action stays
 * enabled. The pointer handlers therefore check mActive themselves. ScaleBy and RefreshPivot treat
 * the related objects like the button, so that they shrink together.
 */
#include "ui/widgets/JustButton.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Material.h"
#include "ui/widgets/ClickSound.h"

namespace Orvik::Components {

REGISTER_COMPONENT(JustButton);

namespace {

constexpr float kPressedScale = 0.95f;

/// By PivotForScale.
const Vec2 kPivots[] = {{0.5f, 0}, {0.5f, 1}, {0, 1}, {0, 0}, {1, 1}, {1, 0}, {0.5f, 0.5f}};

void SetPivotInPlace(RectTransform& rect, Vec2 pivot) {
    // Moving the pivot alone would shift the rectangle, so the position is moved to make up for
    // it. On a size of 200 by 100, going from the centre to (0.5, 0) gives an offset of (0, 50),
    // and the position drops by 50.
    const Vec2 offset = (rect.Pivot() - pivot) * rect.Size();
    const Vec3 position = rect.Owner().LocalPosition();
    rect.SetPivot(pivot);
    rect.Owner().SetLocalPosition(position - Vec3(offset, 0));
}

}  // namespace

void JustButton::Describe(Fields<JustButton>& fields) {
    fields.Base<Button>();
    fields.Add("mPivotForFX", &JustButton::mPivotForFX);
    fields.Add("mEnabledFX", &JustButton::mEnabledFX);
    fields.Add("mImg", &JustButton::mImg);
    fields.Add("mRelatedObjects", &JustButton::mRelatedObjects);
    fields.Add("mInitialScale", &JustButton::mInitialScale);
    fields.Add("m_PerfectRatio", &JustButton::m_PerfectRatio);
    fields.Add("mGreyMatEnabled", &JustButton::mGreyMatEnabled);
    fields.Add("mImgSwapEnabled", &JustButton::mImgSwapEnabled);
    fields.Add("mImgActive", &JustButton::mImgActive);
    fields.Add("mImgInactive", &JustButton::mImgInactive);
    fields.Add("m_SFXClip", &JustButton::m_SFXClip);
}

Ref<Image> JustButton::Img() const {
    // May be null, when there is no target graphic or it is not an Image.
    return mImg ? mImg : TargetGraphic().As<Image>();
}

Asset<Material> JustButton::ImgMaterial() const {
    return Img() ? Img()->GetMaterial() : nullptr;
}

void JustButton::SetImgMaterial(Asset<Material> material) {
    if (Img()) Img()->SetMaterial(std::move(material));
}

void JustButton::SetEnable(bool active) {
    mActive = active;
    SetEnabled(mActive || mInactionStateAction);

    // Swapping sprites takes the place of the grey material; with it on, neither the material nor
    // the scale is touched.
    if (mImgSwapEnabled) {
        Img()->SetSprite(active ? mImgActive : mImgInactive);
    } else if (active) {
        SetImgMaterial(nullptr);
    } else {
        // A button switched off in the middle of a press would otherwise stay shrunk.
        ScaleBy(1);
        if (mGreyMatEnabled) SetImgMaterial(Assets::Load<Material>("Greyscale"));
    }
}

void JustButton::SetInactiveStateAction(Action<> action) {
    mInactionStateAction = std::move(action);
    // Worked out again here, so that the action may be set before or after SetEnable.
    SetEnabled(mActive || mInactionStateAction);
}

void JustButton::OnPointerDown(const PointerEvent& event) {
    if (!mActive) mInactionStateAction();
    // Tested anew rather than with an else, since the action may have activated the button; the
    // same press then counts as a normal one.
    if (mActive) {
        Button::OnPointerDown(event);
        PlayClickSound(m_SFXClip);
    }
    // The action or a listener may have hidden the button by now. OnDisable has then already
    // restored the scale, and shrinking it again would leave it small.
    if (!mEnabledFX || !IsActiveAndEnabled()) return;
    // Before the scaling, so that the button shrinks towards the chosen pivot.
    RefreshPivot();
    ScaleBy(kPressedScale);
}

void JustButton::OnPointerUp(const PointerEvent& event) {
    // Not bound to mActive, so a press that began while active still ends if the button was
    // deactivated meanwhile.
    Button::OnPointerUp(event);
    if (mEnabledFX) ScaleBy(1);
}

void JustButton::OnPointerClick(const PointerEvent& event) {
    if (mActive) Button::OnPointerClick(event);
}

void JustButton::OnSelect() {
    if (mActive) Button::OnSelect();
}

void JustButton::OnEnable() {
    Button::OnEnable();
    if (mEnabledFX) ScaleBy(1);
    FitSlicedSprite();
}

void JustButton::OnDisable() {
    Button::OnDisable();
    if (mEnabledFX) ScaleBy(1);
}

void JustButton::ScaleBy(float factor) {
    // Relative to mInitialScale and not to the present scale, so repeated calls do not add up.
    const Vec3 scale(mInitialScale * factor, 0);
    Owner().SetLocalScale(scale);
    for (const Ref<RectTransform>& related : mRelatedObjects) {
        if (related) related->Owner().SetLocalScale(scale);
    }
}

void JustButton::RefreshPivot() {
    // Does the work only when mPivotForFX differs from the pivot last applied.
    if (std::exchange(mPrePivot, mPivotForFX) == mPivotForFX) return;
    // The enum's value is the index, so kPivots must keep its order and have an entry for each
    // value.
    const Vec2 pivot = kPivots[static_cast<int>(mPivotForFX)];
    if (Img()) SetPivotInPlace(Img()->Rect(), pivot);
    for (const Ref<RectTransform>& related : mRelatedObjects) {
        if (related) SetPivotInPlace(*related, pivot);
    }
}

void JustButton::FitSlicedSprite() {
    const Ref<Image> image = Img();
    if (m_PerfectRatio == PerfectRatio::None || !image || !image->GetSprite()) return;
    if (image->GetImageType() != ImageType::Sliced) return;
    const Sprite& sprite = *image->GetSprite();
    // Each sprite is fitted once; enabling the button again with the same sprite changes nothing.
    if (std::exchange(m_PerfectSpriteId, sprite.InstanceId()) == sprite.InstanceId()) return;

    const Axis axis = m_PerfectRatio == PerfectRatio::Width ? kAxisX : kAxisY;
    const float size = image->Rect().Size()[axis];
    // Only an image smaller than its sprite is adjusted: a sprite 120 wide on an image 60 wide
    // gives 2. A larger image gets 1, and so does one of size 0, which also avoids dividing by
    // zero.
    image->SetPixelsPerUnitMultiplier(size > 0 && size < sprite.Size()[axis] ? sprite.Size()[axis] / size : 1);
}

}  // namespace Orvik::Components
