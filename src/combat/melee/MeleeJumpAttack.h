#pragma once

#include "battle/camera/ShakingIntensity.h"
#include "combat/melee/MeleeBasicAttack.h"
#include "engine/animation/Tween.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

class WarningCricle;

/// Marks a circle that follows the target, and then leaps onto it. The events of its clip lift it off ("up") and
/// open its hit zone ("peak" or "down").
class MeleeJumpAttack : public MeleeBasicAttack {
public:
    static void Describe(Fields<MeleeJumpAttack>& fields);

    bool AttackThoughHole() const override { return true; }
    bool TriggerAttack(const AimingSettings& aim) override;
    void OnAttack() override {}
    void OnAttackEnd() override {}
    void CancelAttack() override;
    void Abandon() override;

    /// Moves the landing point towards the target, unless something stands there.
    void GetDestination();
    const Vec3& Destination() const { return m_Destination; }

protected:
    virtual Routine IEJump();
    virtual void PlayLandFX();
    /// It leaves the ground, or is back on it.
    virtual void SetAirborne(bool airborne);

    /// Follows the target with the circle, for the aiming time.
    Routine IEAim();
    /// From the start of the clip to the landing, which spends a round.
    Routine IEFly();
    void TurnToDestination();
    /// Seconds that a jump from here would take.
    float FlightTime() const;
    void InitWarningVFX(float duration);
    void HideWarningVFX();

    /// A shock wave and a shake follow the landing.
    bool m_ShockwaveVFX = false;
    /// It has taken off, and a cancel no longer stops it.
    bool m_Jumped = false;

private:
    void OnJumpEvent(const std::string& event);
    void LiftOff();
    bool HasArrived() const;
    void Land();
    float JumpHeight() const;
    void PlaceWarningVFX();

    /// Degrees a second.
    float m_AimingSpeed = 200;
    /// The name of the clip.
    std::string m_Jump = "Jump";
    /// May be absent.
    Ref<FX_ParticleComponent> m_LandVFX;
    /// Added to the height.
    float m_JumpMorePower = 1;
    /// Divides the time in the air.
    float m_JumpFaster = 1;
    /// Seconds.
    float m_AimingDuration = 1;
    /// How far short of the circle it lands.
    float m_LandingPosOffset = 0;
    ShakingIntensity m_ShakingIntensity = ShakingIntensity::None;

    Vec3 m_Destination;
    Vec3 m_WarningSpot;
    Ref<WarningCricle> m_WarningFX;
    RoutineHandle m_JumpCoroutine;
    Tween m_Hop;
    /// Seconds until the landing.
    float m_FlightLeft = 0;
    bool m_Airborne = false;
};

}  // namespace BW::GamePlay
