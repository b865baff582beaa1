/*
 * Runs values from a start to an end over time. Each function of Tweens adds a state to the run's
 * list, and Tweens::Step ticks them in order, then drops those that have ended or lost their
 * target. The list owns the states while a Tween holds only a weak handle, so its setters and Kill
 * do nothing once the tween has left the list. The tweens of a pose go through TweenPose, which
 * reads the starting value at the first tick that applies, not at the call.
 */
#include "engine/animation/Tween.h"

#include "engine/math/Random.h"
#include "engine/scene/Component.h"

namespace Engine {

struct TweenState {
    bool IsRunning() const { return !ended && !target.IsGone(); }

    void Tick() {
        elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
        // Time beyond the delay counts: at 0.52 seconds with a delay of 0.5, a tween of 0.2
        // seconds starts at t = 0.1.
        if (elapsed < delay) return;

        // Any callback may kill the tween, or destroy its target.
        if (!std::exchange(started, true)) onStart();
        // A tween without length completes on its first tick after the delay.
        const float t = seconds > 0 ? Math::Clamp01((elapsed - delay) / seconds) : 1;
        // The last tick goes through Eased even when there is a curve, so the tween ends on
        // exactly 1 whatever the curve's own end is.
        if (IsRunning()) apply(curve.IsEmpty() || t == 1 ? Eased(ease, t) : curve.Evaluate(t));
        if (IsRunning()) onUpdate();
        if (IsRunning() && t == 1) {
            // Set before the callback, which therefore finds this tween no longer running.
            ended = true;
            onComplete();
        }
    }

    // Progress fills the first three fields by position, so their order matters.
    Receiver target;
    float seconds = 0;
    Action<float> apply;

    Ease ease = Ease::OutQuad;
    Curve curve;
    float delay = 0;
    bool unscaled = false;
    // Empty unless set, so that no id matches a tween that was given none.
    std::optional<std::int64_t> id;
    Action<> onStart;
    Action<> onUpdate;
    Action<> onComplete;

    float elapsed = 0;
    bool started = false;
    bool ended = false;
};

namespace {

struct Playing {
    std::vector<std::shared_ptr<TweenState>> tweens;
};

/// A tween of one part of a pose. `blend(from, t)` gives the value for the part as it was at the first tick.
template <class Get, class Set, class Blend>
Tween TweenPose(SceneObject& object, float seconds, Get get, Set set, Blend blend) {
    // The lambda keeps this between ticks. Its reference to the object holds because the object is
    // also the tween's target, and Tick checks that before it applies.
    std::optional<std::decay_t<std::invoke_result_t<Get, SceneObject&>>> from;
    return Tweens::Progress(&object, seconds, [=, &object](float t) mutable {
        if (!from) from = std::invoke(get, object);
        std::invoke(set, object, blend(*from, t));
    });
}

auto Towards(Vec3 to) {
    // Gives the exact goal at the end, without rounding. Before that it is unclamped, so that the
    // Back and Elastic eases can overshoot.
    return [to](const Vec3& from, float t) { return t == 1 ? to : Math::LerpUnclamped(from, to, t); };
}

Tween TweenLocalAxis(SceneObject& object, int axis, float to, float seconds) {
    return TweenPose(object, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                     [=, &object](const Vec3& from, float t) {
                         // Reads the position afresh and replaces one axis, so tweens of X and Y
                         // can run together without undoing each other.
                         Vec3 position = object.LocalPosition();
                         position[axis] = Towards(Vec3(to))(from, t)[axis];
                         return position;
                     });
}

/// A Catmull-Rom spline, with the same time for each leg.
Vec3 AlongPoints(const List<Vec3>& points, float t) {
    // With 4 points, t = 0.5 gives 1.5 legs: half way from point 1 to point 2. At t = 1 the leg is
    // 3 and u is 0, which yields the last point.
    const float legs = t * static_cast<float>(points.Count() - 1);
    const int leg = Math::FloorToInt(legs);
    // Past either end the outermost point stands in for the missing neighbour.
    const auto at = [&](int offset) { return points[Math::Clamp(leg + offset, 0, points.Count() - 1)]; };
    const float u = legs - static_cast<float>(leg);
    return at(0) + 0.5f * u *
                       (at(1) - at(-1) +
                        u * (2.0f * at(-1) - 5.0f * at(0) + 4.0f * at(1) - at(2) +
                             u * (3.0f * (at(0) - at(1)) + at(2) - at(-1))));
}

/// Offsets that swing from side to side, less and less.
List<Vec3> Swings(float seconds, float strength, int vibrato) {
    // Half a second at a vibrato of 10 gives 5 swings, at 0.8, 0.6, 0.4, 0.2 and 0 of the
    // strength. As the last is always 0, fewer than two would not move at all.
    const int count = std::max(2, Math::RoundToInt(seconds * static_cast<float>(vibrato)));
    List<Vec3> swings = {Vec3()};
    for (int i = 0; i < count; ++i) {
        Vec3 direction = Random::Cosmetic().OnUnitSphere();
        // Turned round if it leans the same way as the swing before, so that the offsets change
        // sides.
        if (glm::dot(direction, swings.back()) > 0) direction = -direction;
        swings.push_back(direction * strength * (1 - static_cast<float>(i + 1) / static_cast<float>(count)));
    }
    return swings;
}

}  // namespace

template <class Member, class Value>
Tween Tween::With(Member member, Value value) const {
    if (const auto state = m_State.lock()) (*state).*member = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&TweenState::ease, ease);
}

// A curve that is not empty outranks the ease, even one set later.
Tween Tween::SetEase(Curve curve) const {
    return With(&TweenState::curve, std::move(curve));
}

Tween Tween::SetDelay(float seconds) const {
    return With(&TweenState::delay, seconds);
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With(&TweenState::unscaled, unscaled);
}

Tween Tween::SetId(std::int64_t id) const {
    return With(&TweenState::id, id);
}

Tween Tween::OnStart(Action<> callback) const {
    return With(&TweenState::onStart, std::move(callback));
}

Tween Tween::OnUpdate(Action<> callback) const {
    return With(&TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(Action<> callback) const {
    return With(&TweenState::onComplete, std::move(callback));
}

bool Tween::IsRunning() const {
    const auto state = m_State.lock();
    return state && state->IsRunning();
}

void Tween::Kill() const {
    // Leaves the object where it is and skips onComplete. The state itself goes at the end of the
    // next step.
    With(&TweenState::ended, true);
}

Tween Tweens::Progress(Receiver target, float seconds, Action<float> apply) {
    return Tween(PerRun<Playing>().tweens.emplace_back(new TweenState{target, seconds, std::move(apply)}));
}

Tween Tweens::Position(SceneObject& object, Vec3 to, float seconds) {
    return TweenPose(object, seconds, &SceneObject::Position, &SceneObject::SetPosition, Towards(to));
}

Tween Tweens::LocalPosition(SceneObject& object, Vec3 to, float seconds) {
    return TweenPose(object, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, Towards(to));
}

Tween Tweens::LocalX(SceneObject& object, float to, float seconds) {
    return TweenLocalAxis(object, 0, to, seconds);
}

Tween Tweens::LocalY(SceneObject& object, float to, float seconds) {
    return TweenLocalAxis(object, 1, to, seconds);
}

Tween Tweens::Scale(SceneObject& object, Vec3 to, float seconds) {
    return TweenPose(object, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale, Towards(to));
}

Tween Tweens::Rotation(SceneObject& object, Quat to, float seconds) {
    return TweenPose(object, seconds, &SceneObject::Rotation, &SceneObject::SetRotation,
                     [to](const Quat& from, float t) { return Math::Slerp(from, to, t); });
}

Tween Tweens::LookAt(SceneObject& object, Vec3 point, float seconds) {
    // Fixed at the call, so later movement of the object does not change the rotation aimed at. A
    // point at the object's own position gives no direction, and its present rotation is kept.
    const Vec3 direction = point - object.Position();
    return Rotation(object, Math::IsZero(direction) ? object.Rotation() : Math::LookRotation(direction), seconds);
}

Tween Tweens::Jump(SceneObject& object, Vec3 to, float height, float seconds) {
    const auto hop = [=](const Vec3& from, float t) {
        // The added height is 0 at both ends and peaks at t = 0.5, where 4 * 0.5 * 0.5 = 1 times
        // the height.
        return Towards(to)(from, t) + Math::kUp * (4 * height * t * (1 - t));
    };
    return TweenPose(object, seconds, &SceneObject::Position, &SceneObject::SetPosition, hop).SetEase(Ease::Linear);
}

Tween Tweens::Path(SceneObject& object, List<Vec3> points, float seconds) {
    // Holds a place for the start, which is known only at the first tick. One given point thus
    // makes one leg.
    points.InsertAt(0, {});
    return TweenPose(object, seconds, &SceneObject::Position, &SceneObject::SetPosition,
                     [points](const Vec3& from, float t) mutable {
                         points[0] = from;
                         return AlongPoints(points, t);
                     });
}

Tween Tweens::ShakePosition(SceneObject& object, float seconds, float distance, int vibrato) {
    const auto shake = [swings = Swings(seconds, distance, vibrato)](const Vec3& from, float t) {
        // The swings begin and end at zero, which brings the object back to its start. Each tick
        // sets the position from that start, so other changes to it meanwhile are overwritten.
        return from + AlongPoints(swings, t);
    };
    return TweenPose(object, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, shake)
        .SetEase(Ease::Linear);
}

Tween Tweens::ShakeRotation(SceneObject& object, float seconds, float degrees, int vibrato) {
    const auto shake = [swings = Swings(seconds, degrees, vibrato)](const Quat& from, float t) {
        // Multiplied on the right, the swing turns about the object's own axes.
        return from * Math::FromEuler(AlongPoints(swings, t));
    };
    return TweenPose(object, seconds, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, shake)
        .SetEase(Ease::Linear);
}

void Tweens::Kill(std::int64_t id) {
    // Only marks them, because a callback may call this while Step is walking the list.
    for (const auto& tween : PerRun<Playing>().tweens) tween->ended |= tween->id == id;
}

void Tweens::KillAllOf(Receiver target) {
    for (const auto& tween : PerRun<Playing>().tweens) tween->ended |= tween->target == target;
}

bool Tweens::IsRunning(std::int64_t id) {
    return std::ranges::any_of(PerRun<Playing>().tweens,
                               [id](const auto& tween) { return tween->id == id && tween->IsRunning(); });
}

void Tweens::Step() {
    auto& tweens = PerRun<Playing>().tweens;
    // Callbacks may add tweens, which wait for the next step as the count is taken first. Growth
    // of the list may move its pointers but not the states, so the reference below stays good.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        // A tick that fails ends its own tween, and the others go on.
        if (tween.IsRunning() && !Faults::Guard(nullptr, [&] { tween.Tick(); })) tween.ended = true;
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace Engine
