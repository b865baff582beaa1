#pragma once

#include "combat/skills/ActiveSkillBase.h"

namespace BW::GamePlay {

class TurretTrapController;

/// Sets a turret down. There is one for each charge at most; a further cast moves the oldest.
class AS_SummonTurret final : public ActiveSkillBase {
public:
    static void Describe(Fields<AS_SummonTurret>& fields);

    bool TriggerSkill(const AimingSettings& aim) override;

private:
    Ref<TurretTrapController> m_TurretPrefab;

    /// Oldest first.
    List<Ref<TurretTrapController>> m_TurrentsSummoned;
};

}  // namespace BW::GamePlay
