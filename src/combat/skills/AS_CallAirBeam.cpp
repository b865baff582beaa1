/*
 * Drops a delayed explosion on an enemy. CanTrigger, which the base TriggerSkill consults, asks
 * for a target that can be hurt; TriggerSkill then picks the victim, remembers it in
 * m_LastTargetId, and sets the explosion up before setting it off.
 */
#include "combat/skills/AS_CallAirBeam.h"

#include "characters/base/CharacterBase.h"
#include "combat/explosions/TimerExplosionController.h"
#include "data/stats/TotalStats.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SfxIDs.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AS_CallAirBeam);

void AS_CallAirBeam::Describe(Fields<AS_CallAirBeam>& fields) {
    fields.Base<ActiveSkillBase>();
    fields.Add("m_ExplosionPrefab", &AS_CallAirBeam::m_ExplosionPrefab);
    fields.Add("m_VFXExplosionPrefab", &AS_CallAirBeam::m_VFXExplosionPrefab);
    fields.Add("m_WarningDuration", &AS_CallAirBeam::m_WarningDuration);
    fields.Add("m_SustainTime", &AS_CallAirBeam::m_SustainTime);
}

bool AS_CallAirBeam::CanTrigger() {
    const Ref<CharacterBase> target = m_Owner->CurTargetCharacter();
    return ActiveSkillBase::CanTrigger() && target && target->Damagable();
}

bool AS_CallAirBeam::TriggerSkill(const AimingSettings& aim) {
    if (!ActiveSkillBase::TriggerSkill(aim)) return false;
    Ref<SceneObject> target = m_Owner->CurTarget();
    // The charge is already spent here, so a cast that finds no target still counts as fired.
    if (!target) return true;
    // If the last beam went to 7 and 7 is targeted again, the nearest other enemy, say 9, gets
    // this one and is stored, so the next may go to 7. When 7 is alone, OtherTarget gives it back.
    if (target->InstanceId() == m_LastTargetId) target = OtherTarget();
    m_LastTargetId = target->InstanceId();

    const auto settings = MakeShared<ExplosionSetings>(AttackSettings(*m_Stats));
    const auto beam = SpawnExplosion(m_ExplosionPrefab, settings, target->Position() + Math::kUp * 0.1f)
                          .As<TimerExplosionController>();
    beam->SetVFXExplosionPrefab(m_VFXExplosionPrefab);
    beam->SetWarningDuration(m_WarningDuration);
    beam->SetDuration(m_SustainTime);
    beam->Explode(settings->aoeRadius, ShakingIntensity::Medium, true);
    AudioManager::Instance()->PlaySFX(SfxIDs::SUMMON);
    return true;
}

}  // namespace BW::GamePlay
