/*
 * Turns curves into short tweens on a target's scale, alpha, position or rotation. Bubble,
 * SingleHightLight and Shake go through Play, which ends the tween already running under the
 * target's id before starting its own. Fade starts its tween directly but uses the same id, so a
 * later effect from Play on that image ends the fade.
 */
#include "ui/effects/SimpleLeanFX.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/math/Random.h"
#include "engine/scene/Singleton.h"

namespace Orvik::Components {

REGISTER_COMPONENT(SimpleLeanFX);

void SimpleLeanFX::Describe(Fields<SimpleLeanFX>& fields) {
    fields.Add("mBubbleAnim", &SimpleLeanFX::mBubbleAnim);
    fields.Add("mFadeInAndOutAnim", &SimpleLeanFX::mFadeInAndOutAnim);
    fields.Add("mShakeAnim", &SimpleLeanFX::mShakeAnim);
}

Ref<SimpleLeanFX> SimpleLeanFX::Instance() {
    return Singleton<SimpleLeanFX>::Get();
}

void SimpleLeanFX::OnStart() {
    Singleton<SimpleLeanFX>::Claim(*this);
}

void SimpleLeanFX::CreateAnimationCurves() {
    // A factor that swings a tenth either way and ends where it began: a scale of 2 goes to 2.2,
    // back to 2, down to 1.8 and back to 2.
    mBubbleAnim = mShakeAnim = Curve({{0, 1}, {0.25f, 1.1f}, {0.5f, 1}, {0.75f, 0.9f}, {1, 1}});
    mFadeInAndOutAnim = Curve({{0, 0}, {0.5f, 1}, {1, 0}});
}

/// The two ids side by side: their sum could be another object's id.
std::int64_t SimpleLeanFX::TweenId(const Object& target) const {
    return std::int64_t{InstanceId()} << 32 | target.InstanceId();
}

std::int64_t SimpleLeanFX::Play(Object& target, const Curve& curve, float seconds, Action<float> apply,
                                Action<> onFinished) {
    const std::int64_t id = TweenId(target);
    // Must come before the new tween, which takes the same id and would be killed with the old
    // one.
    Tweens::Kill(id);
    // The curve is captured by value, so replacing the member curves does not change a tween under
    // way.
    Tweens::Progress(&target, seconds, [curve, apply](float t) { apply(curve.Evaluate(t)); })
        .SetUnscaled()
        .SetId(id)
        .OnComplete(std::move(onFinished));
    return id;
}

// The caller passes the resting scale, because the target's own may be caught in the middle of an
// earlier bubble.
std::int64_t SimpleLeanFX::Bubble(SceneObject& target, Vec3 defaultScale, float seconds, Action<> onFinished) {
    const auto scale = [&target, defaultScale](float factor) { target.SetLocalScale(defaultScale * factor); };
    return Play(target, mBubbleAnim, seconds, scale, [scale, onFinished] {
        // Ends exactly on the resting scale, even if the curve has been set to end elsewhere.
        scale(1);
        onFinished();
    });
}

std::int64_t SimpleLeanFX::SingleHightLight(Image& target, float seconds, Action<> onFinished) {
    return Play(target, mFadeInAndOutAnim, seconds, Bind(&target, &Image::SetAlpha), std::move(onFinished));
}

void SimpleLeanFX::Shake(SceneObject& target, float seconds, float intensity, Action<> onFinished) {
    // Each step is offset from this starting pose, not from the last step, so the shake does not
    // wander off.
    const Vec3 position = target.Position();
    const Vec3 scale = target.LocalScale();
    const Quat rotation = target.Rotation();

    const auto shake = [=, &target](float factor) {
        RandomStream& random = Random::Cosmetic();
        const float strength = factor * intensity;
        target.SetPosition(position + random.InsideUnitSphere() * strength);
        const float z = rotation.z + random.Range(-strength, strength);
        // The random changes to w and z break the unit length that a rotation needs, hence the
        // normalizing.
        target.SetRotation(glm::normalize(Quat(rotation.w + random.Range(-strength, strength), 0, 0, z)));
    };
    Play(target, mShakeAnim, seconds, shake, [=, &target] {
        target.SetPosition(position);
        target.SetLocalScale(scale);
        target.SetRotation(rotation);
        onFinished();
    });
}

void SimpleLeanFX::Fade(Image& image, float from, float to, float seconds, Action<> onFinished) {
    // Shows the starting alpha at once, before the tween's first step.
    image.SetAlpha(from);
    Tweens::Value(&image, from, to, seconds, Bind(&image, &Image::SetAlpha))
        .SetUnscaled()
        .SetId(TweenId(image))
        .OnComplete(std::move(onFinished));
}

}  // namespace Orvik::Components
