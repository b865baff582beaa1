/*
 * Places turrets and keeps them in the order of casting. A cast first forgets the turrets that are
 * gone, then takes a new one from the pool or the oldest from the list, and arms it with the
 * current stats.
 */
#include "combat/skills/AS_SummonTurret.h"

#include "battle/hub/PoolsManager.h"
#include "combat/traps/TurretTrapController.h"
#include "data/stats/TotalStats.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SfxIDs.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AS_SummonTurret);

void AS_SummonTurret::Describe(Fields<AS_SummonTurret>& fields) {
    fields.Base<ActiveSkillBase>();
    fields.Add("m_TurretPrefab", &AS_SummonTurret::m_TurretPrefab);
}

bool AS_SummonTurret::TriggerSkill(const AimingSettings& aim) {
    if (!ActiveSkillBase::TriggerSkill(aim)) return false;
    m_TurrentsSummoned.RemoveIf([](const auto& turret) { return !turret || !turret->Owner().IsActiveSelf(); });

    Ref<TurretTrapController> turret;
    if (m_TurrentsSummoned.Count() < m_MaxStack) {
        turret = PoolsManager::Instance()->SpawnTrap<TurretTrapController>(m_TurretPrefab, Owner().Position());
    } else {
        // With two allowed and A, B standing, a third cast moves A and the list becomes B, A. It
        // cannot be empty here, as a trigger is accepted only with m_MaxStack above zero.
        turret = m_TurrentsSummoned.front();
        m_TurrentsSummoned.RemoveAt(0);
        turret->Owner().SetPosition(Owner().Position());
    }
    turret->Init(m_Owner, AttackSettings(*m_Stats));
    m_TurrentsSummoned.push_back(turret);
    AudioManager::Instance()->PlaySFX(SfxIDs::SUMMON);
    return true;
}

}  // namespace BW::GamePlay
