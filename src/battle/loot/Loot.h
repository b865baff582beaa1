#pragma once

#include "battle/loot/LootType.h"
#include "engine/math/Curve.h"

namespace BW::GamePlay {

/// Lies on the ground until the hero comes near, then flies to the hero and is collected.
class Loot : public Component {
public:
    static void Describe(Fields<Loot>& fields);

    /// For whoever has just taken it from its pool.
    virtual void Init(LootType type, float value);

    /// Makes it fly from any distance, and even while the battle is not running.
    void ForceCollect();

    LootType Type() const { return m_Type; }
    float Value() const { return m_Value; }
    bool IsFlying() const { return m_Collected; }

protected:
    void OnUpdate() override;

    /// Loot stands still while the hero is dead and, unless it was forced, while the battle is not running.
    bool IsFrozen() const;

private:
    void WaitForHero(const Vec3& hero);
    void StartFlight(const Vec3& hero, float shortestDuration);
    void Fly(const Vec3& hero);
    void Collect();

    /// Progress over the flight, ending at (1, 1). Below 0 it backs away from the hero.
    Curve m_Curve;
    float m_CollectableRange = 5;
    float m_MoveSpeed = 20;

    LootType m_Type = LootType::BattleExp;
    float m_Value = 0;

    /// Seconds to the next look for the hero.
    float m_CastCooldown = 0;
    bool m_Collected = false;
    bool m_Forcing = false;
    float m_MoveElapsedTime = 0;
    float m_MoveDuration = 0;
    Vec3 m_StartPosition{};
};

/// Battle experience.
class LootExp : public Loot {};

}  // namespace BW::GamePlay
