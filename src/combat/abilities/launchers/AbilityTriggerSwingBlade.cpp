/*
 * Launches a ring of saws that circle the hero, and once evolved gives each a smaller saw that
 * circles it in turn. Launch places them and FireSaw does the spawning, timing and firing for both
 * kinds. The main blades are remembered so that Stop can release those still in flight.
 */
#include "combat/abilities/launchers/AbilityTriggerSwingBlade.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerSwingBlade);

namespace {

/// More blades circle wider.
constexpr float kRadiusForEachBlade = 1.5f;
constexpr float kChildStrength = 0.5f;
constexpr float kChildRadius = 3;

}  // namespace

void AbilityTriggerSwingBlade::Describe(Fields<AbilityTriggerSwingBlade>& fields) {
    fields.Base<LauncherAbility>();
    fields.Add("m_SawPrefab", &AbilityTriggerSwingBlade::m_SawPrefab);
    fields.Add("m_ChildSawPrefab", &AbilityTriggerSwingBlade::m_ChildSawPrefab);
    fields.Add("m_RotateSpeed", &AbilityTriggerSwingBlade::m_RotateSpeed);
}

void AbilityTriggerSwingBlade::Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) {
    LauncherAbility::Init(owner, triggerType);
    const List<float>& blades = HeroStats().swingBlade;
    m_AtkCoefficient = blades[0] / 100;
    m_BladesNumber = Math::TruncToInt(blades[1]);
    m_LifeTime = blades[2];
    m_Cooldown = blades[3];
}

bool AbilityTriggerSwingBlade::Launch() {
    const auto count = static_cast<float>(m_BladesNumber);
    for (int i = 0; i < m_BladesNumber; ++i) {
        // Three blades start at 0, 120 and 240 degrees. With no blades the loop doesn't run, so
        // the division is never by zero.
        const Quat rotation = Math::FromYaw(360 / count * static_cast<float>(i));
        const Ref<ProjectileHybrid> blade = FireSaw(m_SawPrefab, 1, Owner().Position() + Math::kUp, rotation, i);
        blade->MoveRotateArround().extendSpeed = 1;
        // Three blades circle at up to 4.5, times the evolution factor.
        blade->MoveRotateArround().maxRadius = EvolRangeFactor() * count * kRadiusForEachBlade;
        // A blade that has come back through the pool may be listed from an earlier launch.
        if (!m_SwingBlades.Contains(blade)) m_SwingBlades.push_back(blade);
        if (!m_Evoled) continue;

        auto& orbit =
            FireSaw(m_ChildSawPrefab, kChildStrength, blade->Owner().Position(), rotation, 0)->MoveRotateArround();
        // Makes the small saw circle its blade and not the hero.
        orbit.SetRoot(blade->Owner());
        orbit.extendSpeed = orbit.maxRadius = kChildRadius;
    }
    return true;
}

Ref<ProjectileHybrid> AbilityTriggerSwingBlade::FireSaw(Ref<ProjectileHybrid> prefab, float strength, Vec3 position,
                                                        Quat rotation, int index) const {
    // At a strength of 0.5 a saw does half the damage, and a rotation speed of 10 becomes 20. The
    // strength must not be 0.
    const auto settings =
        GetProjectileSettings((m_AtkCoefficient + EvolAtkBonus()) * strength, m_RotateSpeed / strength, kRange);
    const auto saw = Attacks().SpawnProjectile(prefab, settings, position, rotation, index).As<ProjectileHybrid>();
    saw->SetLifeTime(m_LifeTime);
    saw->Fire(nullptr);
    return saw;
}

void AbilityTriggerSwingBlade::Stop() {
    LauncherAbility::Stop();
    for (const Ref<ProjectileHybrid>& blade : std::exchange(m_SwingBlades, {})) {
        // A blade whose life time has run out may already be inactive, and is not released again.
        if (blade && blade->Owner().IsActive()) Attacks().ReleaseProjectile(blade);
    }
}

}  // namespace BW::GamePlay
