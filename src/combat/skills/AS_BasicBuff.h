#pragma once

#include "combat/skills/ActiveSkillBase.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

/// Haste: for a while the hero runs, fires and dodges better, and reloads at once.
class AS_BasicBuff final : public ActiveSkillBase {
public:
    enum class Buff { Hastle };

    static void Describe(Fields<AS_BasicBuff>& fields);

    bool TriggerSkill(const AimingSettings& aim) override;

private:
    void GrantHaste();

    /// Unless it is playing already. With no duration it plays for its own.
    void PlayEffect(Ref<FX_ParticleComponent>& playing, Ref<FX_ParticleComponent> prefab, float duration);

    Buff m_Buff = Buff::Hastle;
    Ref<FX_ParticleComponent> m_VFXHasteInstant;
    Ref<FX_ParticleComponent> m_VFXHasteLoop;
};

}  // namespace BW::GamePlay
