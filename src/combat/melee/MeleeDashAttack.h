#pragma once

#include "combat/melee/MeleeBasicAttack.h"
#include "engine/animation/Tween.h"

namespace Engine {
class TrailRenderer;
}

namespace BW::GamePlay {

class LineWarningFX;

/// Marks a line towards the target, flashes it, and rushes along it. It crosses gaps, but stops before walls.
class MeleeDashAttack : public MeleeBasicAttack {
public:
    /// Degrees a second.
    static constexpr float AIM_SPEED = 100;

    static void Describe(Fields<MeleeDashAttack>& fields);

    bool AttackThoughHole() const override { return true; }
    bool TriggerAttack(const AimingSettings& aim) override;
    void OnAttackStart() override;
    void OnAttack() override;
    void OnAttackEnd() override;
    void OnClose() override;
    void CancelAttack() override;
    void Abandon() override;

    /// Looks for the end of a dash at the target. Where there is none, the last one stays.
    bool GetDestination();
    const Vec3& Destination() const { return m_Destination; }

protected:
    void OnStart() override;
    virtual Routine IEDash();
    /// Flashes the line, takes it away, and plays the clip to its end.
    Routine IEStrike(float flashTime);
    void TakeWarningFX();
    void ShowWarningFX(float transition);
    void HideWarningFX();
    /// Opens the hit zone, and moves the owner to the destination.
    Tween Slide(float seconds);

    /// Seconds.
    float m_AimingTime = 2;
    Vec3 m_Destination;
    Tween m_Slide;

private:
    void SetTrailTime(float seconds);

    /// May be absent.
    Ref<TrailRenderer> m_Trail;
    Ref<LineWarningFX> m_WarningFX;
    /// The clip plays.
    bool m_WaitAnimation = false;
    RoutineHandle m_DashCoroutine;
};

}  // namespace BW::GamePlay
