#pragma once

#include "combat/damage/DamagerSettings.h"
#include "data/ids/PowerUpIds.h"

namespace BW::GamePlay {

class CharacterBase;
class PlayerController;
class PoolsManager;

/// A passive ability of the hero. Its object bears its class's name, and stays off until a power-up registers it.
class AbilityTrigger : public Component {
public:
    static void Describe(Fields<AbilityTrigger>& fields);

    /// Runs again at each further pick, when the hero's stats have grown.
    virtual void Init(Ref<PlayerController> owner, IDs::TriggerType triggerType);
    /// True when it did something. Only a kill has a target.
    virtual bool Trigger(Ref<SceneObject> target) = 0;
    /// Overrides undo what the ability added. It also runs as a scene is torn down, when the hero may be gone.
    virtual void Stop() { m_Stop = true; }

    bool Initialized() const { return m_Initialized; }
    IDs::TriggerType TriggerType() const { return m_TriggerType; }
    /// False while an effect of several steps is under way.
    bool Done() const { return m_Done; }

    /// The nearest living enemy beyond `minDst`, and within `maxDst` unless that is 0.
    Ref<CharacterBase> GetNearEnemy(float minDst, float maxDst) const;

protected:
    void OnValidate() override;
    void OnDisable() override { Stop(); }

    /// The damage is that multiple of the weapon's base attack.
    AttackSettings GetAttackSettings(float atkCoefficient) const;
    Shared<ProjectileSettings> GetProjectileSettings(float atkCoefficient, float speed, float maxRange) const;
    static Ref<PoolsManager> Pools();

    /// Whether the hero's modifiers count towards its damage.
    bool m_IncludedCharacterMods = false;
    bool m_Initialized = false;
    Ref<PlayerController> m_Owner;
    bool m_Done = false;
    bool m_Stop = false;
    IDs::TriggerType m_TriggerType{};
};

}  // namespace BW::GamePlay
