/*
 * Frames a hole with four dark panels and keeps the hole on a chosen target. The focus methods go
 * through BeginFocus, which stops earlier motion, switches the mask on and moves the grip to the
 * new control; then they place and size the hole. OnUpdate derives the panels from the hole, so
 * tweens and routines need only change the hole itself. A sprite in the world can be a target as
 * well, but then there is no control to grip or to follow.
 */
#include "ui/messages/HoledLayerMask.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "framework/debug/Debug.h"
#include "framework/scene/CameraHelper.h"
#include "ui/messages/HoleGrip.h"

namespace Orvik::Components {

REGISTER_COMPONENT(HoledLayerMask);

namespace {

constexpr float kFocusStartScale = 10;
constexpr int kPostValidationFrames = 5;

/// Canvas units that a world unit takes under a camera of size 1: 100 pixels a unit, on a canvas 720 high.
constexpr float kCanvasUnitsPerWorldUnit = 100 * 3.6f;

struct Piece {
    const char* name;
    Ref<Image> HoledLayerMask::* image;
    // Serves as both anchor and pivot, so a side panel stays on its edge of the container and
    // grows inwards as its size is set.
    Vec2 edge;
    float alpha;
};

const Piece kHole = {"Hole", &HoledLayerMask::imgHole, {0.5f, 0.5f}, 0.5f};
const Piece kSides[] = {
    {"Left", &HoledLayerMask::imgLeft, {0, 0.5f}, 0.1f},
    {"Right", &HoledLayerMask::imgRight, {1, 0.5f}, 0.5f},
    {"Top", &HoledLayerMask::imgTop, {0.5f, 1}, 0.5f},
    {"Bot", &HoledLayerMask::imgBot, {0.5f, 0}, 0.5f},
};

void AddIfMissing(HoledLayerMask& mask, const Piece& piece) {
    // Images that are already assigned are kept as they are.
    if (mask.*piece.image) return;
    const Ref<SceneObject> object = SceneObject::Create(piece.name, mask.Owner());
    const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(piece.edge, piece.edge);
    rect->SetPivot(piece.edge);
    const Ref<Image> image = mask.*piece.image = object->AddComponent<Image>();
    image->SetColor(Color::Black().WithAlpha(piece.alpha));
    image->SetTouchable(true);
}

}  // namespace

void CenterOn(RectTransform& rect, const RectTransform& target) {
    // This brings the pivots together; the next step adds the way from the target's pivot to its
    // middle. A target of 200 by 100 with its pivot at the lower left adds (100, 50).
    rect.Owner().SetPosition(target.Owner().Position());
    rect.SetAnchoredPosition(rect.AnchoredPosition() + target.LocalBox().Center());
}

void HoledLayerMask::Describe(Fields<HoledLayerMask>& fields) {
    fields.Add("rectContainer", &HoledLayerMask::rectContainer);
    fields.Add("imgHole", &HoledLayerMask::imgHole);
    fields.Add("imgLeft", &HoledLayerMask::imgLeft);
    fields.Add("imgRight", &HoledLayerMask::imgRight);
    fields.Add("imgTop", &HoledLayerMask::imgTop);
    fields.Add("imgBot", &HoledLayerMask::imgBot);
}

void HoledLayerMask::OnValidate() {
    if (!rectContainer) rectContainer = GetComponent<RectTransform>();
    AddIfMissing(*this, kHole);
    for (const Piece& side : kSides) AddIfMissing(*this, side);
}

void HoledLayerMask::OnEnable() {
    mBounds = rectContainer->LocalBox();
    // Assigned images may have other pivots, and the sizes set in OnUpdate count on these.
    for (const Piece& side : kSides) (this->*side.image)->Rect().SetPivot(side.edge);
    // The target outlives a disable, so enabling the mask again takes hold of the same control.
    Grip(mCurrentTarget);
}

void HoledLayerMask::OnDisable() {
    Grip(nullptr);
}

void HoledLayerMask::Grip(Ref<RectTransform> target) {
    // The same control keeps its grip without being switched off and on. For another one, the old
    // grip is released first.
    if (m_Grip && target && &m_Grip->Owner() == &target->Owner()) return;
    if (m_Grip) m_Grip->HoldFor(nullptr);
    m_Grip = target ? target->Owner().GetOrAddComponent<HoleGrip>() : nullptr;
    if (m_Grip) m_Grip->HoldFor(this);
}

RectTransform& HoledLayerMask::GetHoleTransform() const {
    return imgHole->Rect();
}

void HoledLayerMask::Active(bool active) {
    SetEnabled(active);
    if (!active) {
        m_PostValidating.Stop();
        m_Focusing.Kill();
        // The next focus starts from an empty hole, not from the last one.
        GetHoleTransform().SetSizeDelta({});
    }
    imgHole->Owner().SetActive(active);
    for (const Piece& side : kSides) (this->*side.image)->Owner().SetActive(active);
}

void HoledLayerMask::SetColor(const Color& color) {
    // The hole is left out. It copies the left panel's colour when it is given a shape, so a later
    // change here does not reach it.
    for (const Piece& side : kSides) (this->*side.image)->SetColor(color);
}

void HoledLayerMask::OnUpdate() {
    RectTransform& hole = GetHoleTransform();
    const Vec2 center = hole.AnchoredPosition();
    const Vec2 size = hole.SizeDelta();
    // In a container from (-360, -640) to (360, 640), a hole of 200 by 100 at (100, 200) leaves
    // (360, 790) before it and (160, 390) after it. The left and right panels are as high as the
    // hole, and the top and bottom ones take the full width, so nothing overlaps.
    const Vec2 before = center - size / 2.0f - mBounds.min;
    const Vec2 after = mBounds.max - (center + size / 2.0f);

    imgLeft->Rect().SetSizeDelta({before.x, size.y});
    imgRight->Rect().SetSizeDelta({after.x, size.y});
    imgTop->Rect().SetSizeDelta({mBounds.Size().x, after.y});
    imgBot->Rect().SetSizeDelta({mBounds.Size().x, before.y});
    for (const Ref<Image>& side : {imgLeft, imgRight}) {
        side->Rect().SetAnchoredPosition({side->Rect().AnchoredPosition().x, center.y});
    }

    // Follows a control that changes its size or scale. During the shrink the tween owns the size,
    // and a sprite target leaves this reference empty.
    if (mCurrentTarget && !m_Focusing.IsRunning()) {
        hole.SetSizeDelta(mCurrentTarget->Size() * Vec2(mCurrentTarget->Owner().LocalScale()));
    }
}

void HoledLayerMask::BeginFocus(Ref<RectTransform> target) {
    m_PostValidating.Stop();
    m_Focusing.Kill();
    // Set before Active, because OnEnable grips whatever target is stored.
    mCurrentTarget = std::move(target);
    Active(true);
    // A mask that was already enabled may get no OnEnable, so the bounds and the grip are renewed
    // here as well.
    mBounds = rectContainer->LocalBox();
    Grip(mCurrentTarget);
    imgHole->SetTouchable(false);
}

void HoledLayerMask::PlaceOnTarget() {
    CenterOn(GetHoleTransform(), *mCurrentTarget);
    GetHoleTransform().SetSizeDelta(mCurrentTarget->Size());
}

void HoledLayerMask::FocusToTarget(Ref<RectTransform> target, float seconds) {
    // Settles the centre first; after that only the size is animated. With no time to spend, this
    // is already the final state.
    FocusToTargetImmediately(target, false);
    if (seconds <= 0) return;

    const Ref<RectTransform> hole = GetHoleTransform();
    // A target of 200 by 100 starts with a hole of 2000 by 1000.
    hole->SetSizeDelta(target->Size() * kFocusStartScale);
    imgHole->SetTouchable(true);
    m_Focusing =
        Tweens::Value(this, hole->SizeDelta(), target->Size(), seconds, Bind(hole, &RectTransform::SetSizeDelta))
            .SetUnscaled()
            .OnComplete([this] { imgHole->SetTouchable(false); });
}

void HoledLayerMask::FocusToTargetImmediately(Ref<RectTransform> target, bool postValidate) {
    BeginFocus(target);
    PlaceOnTarget();
    if (postValidate) m_PostValidating = StartRoutine(IEPostValidate());
}

Routine HoledLayerMask::IEPostValidate() {
    for (int frame = 0; frame < kPostValidationFrames; ++frame) {
        // The caller has just placed the hole, so the first correction waits for the next frame.
        // The container may also change while the layout settles, hence the fresh bounds.
        co_await NextFrame();
        if (!mCurrentTarget) co_return;
        mBounds = rectContainer->LocalBox();
        PlaceOnTarget();
    }
}

void HoledLayerMask::FocusToTargetImmediately(const SpriteRenderer& target, Ref<RectTransform> mainCanvas,
                                              Ref<Camera> worldCamera) {
    BeginFocus(nullptr);
    const SceneObject& object = target.Owner();
    imgHole->Owner().SetLocalPosition(
        CameraHelper::WorldPointToCanvasPoint(worldCamera, object.Position(), mainCanvas));
    // A mirrored sprite has a negative scale, hence the absolute value. At scale 1, a sprite of 2
    // by 1 units under a camera of size 5 gives 144 by 72.
    GetHoleTransform().SetSizeDelta(glm::abs(Vec2(object.WorldScale())) * target.Size() * kCanvasUnitsPerWorldUnit /
                                    worldCamera->OrthographicSize());
}

void HoledLayerMask::CreateHoleFromSprite(const Asset<Sprite>& sprite) {
    try {
        Bitmap pixels = sprite->ReadPixels();
        // Inverts the shape: a pixel with any alpha at all becomes clear, and an empty one white,
        // which the tint below turns into the panels' colour. The darkness thus fills the hole's
        // rectangle round the shape.
        for (PackedColor& pixel : pixels.pixels) pixel = PackedColor::From(pixel.a ? Color::Clear() : Color::White());
        imgHole->SetSprite(Sprite::FromPixels(std::move(pixels), sprite->Border(), sprite->PixelsPerUnit()));
        imgHole->SetColor(imgLeft->GetColor());
        imgHole->SetImageType(sprite->Border().Total() == Vec2() ? ImageType::Simple : ImageType::Sliced);
    } catch (const std::exception& error) {
        // On a failure the hole falls back to a plain rectangle.
        ClearSpriteMask();
        Debug::LogError(error.what());
    }
}

void HoledLayerMask::ClearSpriteMask() {
    imgHole->SetSprite(nullptr);
    imgHole->SetColor(Color::Clear());
}

}  // namespace Orvik::Components
