#pragma once

#include "combat/abilities/launchers/LauncherAbility.h"

namespace BW::GamePlay {

/// Sends saw blades circling round the hero. Evolved, a small saw circles each blade.
class AbilityTriggerSwingBlade final : public LauncherAbility {
public:
    static void Describe(Fields<AbilityTriggerSwingBlade>& fields);

    void Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) override;
    void Stop() override;

private:
    bool IsHeldBack() const override { return m_LifeTime == 0 || m_BladesNumber == 0; }
    bool Launch() override;

    /// `strength` scales its damage; a weaker saw is quicker by as much.
    Ref<ProjectileHybrid> FireSaw(Ref<ProjectileHybrid> prefab, float strength, Vec3 position, Quat rotation,
                                  int index) const;

    Ref<ProjectileHybrid> m_SawPrefab;
    Ref<ProjectileHybrid> m_ChildSawPrefab;
    float m_RotateSpeed = 10;
    int m_BladesNumber = 1;
    float m_LifeTime = 5;
    List<Ref<ProjectileHybrid>> m_SwingBlades;
};

}  // namespace BW::GamePlay
