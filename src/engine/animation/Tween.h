#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/Ease.h"
#include "engine/core/Action.h"
#include "engine/math/Curve.h"

namespace Engine {

class SceneObject;
struct TweenState;

/// Names a running tween, and sets it up: Tweens::Scale(door, open, 0.3f).SetEase(Ease::OutBack).OnComplete(...).
/// It stays harmless after the tween has ended.
class Tween {
public:
    Tween() = default;

    /// The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetUnscaled(bool unscaled = true) const;

    /// A tag for Tweens::Kill, which several tweens may share.
    Tween SetId(std::int64_t id) const;

    /// At the first tick after the delay.
    Tween OnStart(Action<> callback) const;
    Tween OnUpdate(Action<> callback) const;
    Tween OnComplete(Action<> callback) const;

    bool IsRunning() const;

    /// Stops where it is, without completing.
    void Kill() const;

private:
    friend class Tweens;

    explicit Tween(std::weak_ptr<TweenState> state) : m_State(std::move(state)) {}

    template <class Member, class Value>
    Tween With(Member member, Value value) const;

    std::weak_ptr<TweenState> m_State;
};

/// Changes values over time. A tween first ticks in the tween pass after it was made, never inside the call. It
/// goes on while its target is inactive, and ends silently when the target is destroyed.
class Tweens {
public:
    /// Any value that can be blended: a float, a vector or a colour. It ends on exactly `to`.
    template <class T>
    static Tween Value(Receiver target, T from, std::type_identity_t<T> to, float seconds,
                       std::type_identity_t<Action<T>> apply) {
        static_assert(!std::is_integral_v<T>);
        return Progress(target, seconds, [=](float t) { apply(t == 1 ? to : Math::LerpUnclamped(from, to, t)); });
    }

    /// Reports the eased progress from 0 to 1.
    static Tween Progress(Receiver target, float seconds, Action<float> apply);

    // These start from wherever the object is at the first tick.
    static Tween Position(SceneObject& object, Vec3 to, float seconds);
    static Tween LocalPosition(SceneObject& object, Vec3 to, float seconds);
    static Tween LocalX(SceneObject& object, float to, float seconds);
    static Tween LocalY(SceneObject& object, float to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    static Tween Rotation(SceneObject& object, Quat to, float seconds);
    static Tween LookAt(SceneObject& object, Vec3 point, float seconds);

    /// One hop of that height above the straight line, ending exactly on `to`.
    static Tween Jump(SceneObject& object, Vec3 to, float height, float seconds);

    /// Along a smooth line through the points.
    static Tween Path(SceneObject& object, List<Vec3> points, float seconds);

    /// Shakes that fade out, and end where they began. `vibrato` is in swings a second.
    static Tween ShakePosition(SceneObject& object, float seconds, float distance, int vibrato = 10);
    static Tween ShakeRotation(SceneObject& object, float seconds, float degrees, int vibrato = 10);

    static void Kill(std::int64_t id);
    static void KillAllOf(Receiver target);
    static bool IsRunning(std::int64_t id);

    static void Step();
};

}  // namespace Engine
