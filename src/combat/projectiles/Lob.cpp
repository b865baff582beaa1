/*
 * Throws a projectile along a tweened arc to a point picked at the start. Follow turns it along
 * its path each update, and the landing callback runs once, whether Follow or the tween's
 * completion notices the arrival first.
 */
#include "combat/projectiles/Lob.h"

#include "characters/BattleAssets.h"
#include "characters/base/CharacterBase.h"
#include "combat/projectiles/ProjectileBase.h"
#include "engine/math/Random.h"
#include "framework/math/MathHelper.h"

namespace BW::GamePlay {

void Lob::StartLob(ProjectileBase& shot, bool toTarget, Action<> onLanded) {
    SceneObject& body = shot.Owner();
    m_Landing = PickLandingPoint(shot, toTarget);
    m_Previous = body.Position();
    m_Landed = false;
    m_OnLanded = std::move(onLanded);

    // The time is reckoned from the frame of the throw, so it is shorter at a lower frame rate. A paused frame
    // counts as a normal one.
    const float distance = glm::distance(body.Position(), m_Landing);
    const float frame = Time::Delta() > 0 ? Time::Delta() : Time::kPhysicsStep;
    const float speed = shot.MoveSpeed();
    // For 12 units at speed 20, a frame of 1/60 gives 12 / (400 / 60) = 1.8 seconds, and one of
    // 1/30 gives 0.9. The speed must not be zero.
    const float duration = distance / (frame * speed * speed);

    m_Jump.Kill();
    m_Jump = Tweens::Jump(body, m_Landing, distance * 0.5f + m_JumpMorePower, duration)
                 .SetEase(BattleAssets::Instance().throwCurve)
                 .SetId(body.InstanceId())
                 .OnUpdate(Bind(&shot, [this, &body] { Follow(body); }))
                 .OnComplete(Bind(&shot, [this] { Land(); }));
}

Vec3 Lob::PickLandingPoint(const ProjectileBase& shot, bool toTarget) const {
    const ProjectileSettings& settings = *shot.Settings();
    Vec3 aim;
    // When not thrown to the target, its position still gives the direction, but the distance
    // comes from the range. Without a position, the thrower's heading is used.
    if (toTarget && settings.targetPos) {
        aim = *settings.targetPos;
    } else {
        const Ref<CharacterBase> thrower = shot.OwnerCharacter();
        const SceneObject& from = thrower ? thrower->Owner() : shot.Owner();
        const Vec3 direction =
            settings.targetPos ? Math::Normalized(*settings.targetPos - from.Position()) : from.Forward();
        aim = from.Position() + direction * (settings.maxRange / ProjectileSettings::kRangeFactor);
    }
    return MathHelper::RandomPointOnCircleEdge_XZ(aim, Random::Range(0.0f, m_Deviation));
}

void Lob::Follow(SceneObject& body) {
    const Vec3 position = body.Position();
    if (Math::Approximately(position, m_Landing)) return Land();

    const Vec3 direction = Math::Normalized(position - m_Previous);
    // Without movement there is no heading to turn to, so the last rotation stays.
    if (Math::IsZero(direction)) return;
    m_Previous = position;
    body.SetRotation(Math::LookRotation(direction));
}

void Lob::Land() {
    // Marked before the callback runs, so a call from within it can't land the shot again.
    if (std::exchange(m_Landed, true)) return;
    m_OnLanded();
}

}  // namespace BW::GamePlay
