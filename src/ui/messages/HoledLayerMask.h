#pragma once

#include "engine/animation/Tween.h"
#include "engine/math/Bounds.h"
#include "framework/Namespaces.h"

namespace Engine {
class Camera;
class Image;
class RectTransform;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik::Components {

class HoleGrip;

/// Moves a rectangle onto the middle of another, whatever that one's pivot and canvas.
void CenterOn(RectTransform& rect, const RectTransform& target);

/// Darkens an area but for a hole over one control, which alone can still be touched: a tap in the hole presses it,
/// and a drag that begins there stays with it, so that no list or page beneath moves the control away from the hole.
class HoledLayerMask final : public Component {
public:
    static void Describe(Fields<HoledLayerMask>& fields);

    void Active(bool active);
    void SetColor(const Color& color);

    /// The hole shrinks onto the target, on unscaled time, and lets no touch through until it is there.
    void FocusToTarget(Ref<RectTransform> target, float seconds);

    /// With `postValidate` it follows the target for a few frames, while a layout settles.
    void FocusToTargetImmediately(Ref<RectTransform> target, bool postValidate = true);
    void FocusToTargetImmediately(const SpriteRenderer& target, Ref<RectTransform> mainCanvas, Ref<Camera> worldCamera);

    RectTransform& GetHoleTransform() const;

    /// Gives the hole the shape of a sprite.
    void CreateHoleFromSprite(const Asset<Sprite>& sprite);
    void ClearSpriteMask();

    Ref<RectTransform> rectContainer;
    Ref<Image> imgHole;

    /// The darkness round the hole.
    Ref<Image> imgLeft;
    Ref<Image> imgRight;
    Ref<Image> imgTop;
    Ref<Image> imgBot;

private:
    void OnValidate() override;
    void OnCreate() override { SetEnabled(false); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Puts the grip on the lit control, or takes it off with none.
    void Grip(Ref<RectTransform> target);

    void BeginFocus(Ref<RectTransform> target);
    void PlaceOnTarget();
    Routine IEPostValidate();

    Ref<RectTransform> mCurrentTarget;
    Ref<HoleGrip> m_Grip;

    /// The container, in its own space.
    Box2 mBounds;
    Tween m_Focusing;
    RoutineHandle m_PostValidating;
};

}  // namespace Orvik::Components
