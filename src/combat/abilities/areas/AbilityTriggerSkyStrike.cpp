/*
 * Runs a cooldown each frame and, when it ends, starts a routine that brings down one strike a
 * second. Each strike looks for its target anew, so a series can move from one enemy to another or
 * miss a turn when nobody qualifies. OnUpdate and the routine share m_CooldownTemp, and the
 * routine's last write decides how long the next wait is.
 */
#include "combat/abilities/areas/AbilityTriggerSkyStrike.h"

#include "characters/base/CharacterBase.h"
#include "combat/explosions/ExplosionController.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerSkyStrike);

namespace {

constexpr float kNearestTarget = 5;

// Seconds.
constexpr float kStrikeInterval = 1;
constexpr float kRetryTime = 1;

}  // namespace

void AbilityTriggerSkyStrike::Describe(Fields<AbilityTriggerSkyStrike>& fields) {
    fields.Base<AbilityTrigger>();
    fields.Add("m_ExplosionPrefab", &AbilityTriggerSkyStrike::m_ExplosionPrefab);
    fields.Add("m_VFXExplosionPrefab", &AbilityTriggerSkyStrike::m_VFXExplosionPrefab);
    fields.Add("m_Shaking", &AbilityTriggerSkyStrike::m_Shaking);
    fields.Add("m_EvolConifg", &AbilityTriggerSkyStrike::m_EvolConifg);
}

void AbilityTriggerSkyStrike::EvolConfig::Describe(Fields<EvolConfig>& fields) {
    fields.Add("vfxExplosionPrefab", &EvolConfig::vfxExplosionPrefab);
    fields.Add("bonusExplosionPrefab", &EvolConfig::bonusExplosionPrefab);
    fields.Add("bonusVfxExplosionPrefab", &EvolConfig::bonusVfxExplosionPrefab);
}

void AbilityTriggerSkyStrike::Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) {
    PassiveAbility::Init(owner, triggerType);
    const List<float>& beam = HeroStats().skyBeam;
    m_CooldownTemp = m_Cooldown = beam[0];
    m_Strikes = beam[1];
    m_AtkMultiplier = beam[2] / 100 + EvolAtkBonus();
    m_AoeRadius = EvolRangeFactor() * beam[3];
}

void AbilityTriggerSkyStrike::OnUpdate() {
    // A cooldown of 0 in the stats keeps the ability off, because the countdown only runs from a
    // value above zero.
    if (m_CooldownTemp <= 0 || !IsWorking()) return;
    m_CooldownTemp -= Time::Delta();
    if (m_CooldownTemp > 0) return;
    StartRoutine(IEStrikeSeries());
    m_CooldownTemp = m_Cooldown;
}

Routine AbilityTriggerSkyStrike::IEStrikeSeries() {
    m_Done = false;
    bool hit = false;
    const AttackSettings attack = GetAttackSettings(m_AtkMultiplier);
    // A fraction counts as one more strike: 2.5 gives strikes 0, 1 and 2.
    for (float strike = 0; strike < m_Strikes; ++strike) {
        if (const Ref<CharacterBase> enemy = GetNearEnemy(kNearestTarget, 0)) {
            Strike(attack, enemy->Owner().Position());
            hit = true;
        }
        co_await Seconds(kStrikeInterval);
    }
    // Replaces the countdown that OnUpdate restarted at launch, so the wait is measured from the
    // end of the series. With no hit at all, the next series comes after a second instead of a
    // full cooldown.
    m_CooldownTemp = hit ? m_Cooldown : kRetryTime;
    m_Done = true;
}

void AbilityTriggerSkyStrike::Strike(const AttackSettings& attack, Vec3 position) const {
    const auto strike = MakeShared<ExplosionSetings>(attack);
    strike->aoeRadius = m_AoeRadius;
    Detonate(m_ExplosionPrefab, m_Evoled ? m_EvolConifg.vfxExplosionPrefab : m_VFXExplosionPrefab, strike, position,
             m_Shaking);
    if (!m_Evoled) return;

    const auto shock = MakeShared<ExplosionSetings>(attack);
    // The second explosion does no damage of its own; it is there for the paralysis, which has a
    // chance of 100 and cannot be dodged.
    shock->atk = 0;
    shock->ignoreDodge = true;
    shock->paralyze.chance = 100;
    shock->paralyze.duration = 3;
    shock->paralyze.moveSpeedDec = 90;
    // A strike of radius 3 paralyses within 6.
    shock->aoeRadius = 2 * m_AoeRadius;
    Detonate(m_EvolConifg.bonusExplosionPrefab, m_EvolConifg.bonusVfxExplosionPrefab, shock, position, m_Shaking);
}

}  // namespace BW::GamePlay
