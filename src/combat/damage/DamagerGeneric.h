#pragma once

#include "characters/base/CharacterType.h"
#include "combat/damage/AttackInfo.h"
#include "combat/damage/DamagerSettings.h"

namespace BW::GamePlay {

class PoolsManager;

/// Anything that hurts the characters it touches. Its layer alone decides which side it can touch.
/// Whoever arms one calls SetLayer, and then Init.
template <class T>
class DamagerGeneric : public Component {
public:
    virtual void Init(Shared<T> settings, Ref<CharacterBase> owner);
    virtual void SetLayer(int layer, const std::string& tag) = 0;
    void SetSpreadIndex(int index) { m_SpreadIndex = index; }

    const Shared<T>& Settings() const { return m_Settings; }
    /// May be empty.
    Ref<CharacterBase> OwnerCharacter() const { return m_Owner; }
    /// Whether its hits push away from its centre.
    virtual bool AOEAttack() const { return false; }

    /// Rolls one hit, for that percent of the damage.
    virtual AttackInfo GetAttackInfo(int dmgPercent);

    // A collider on another object may pass its contacts on to these.
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    /// Hits the character whose own object that is, if there is one.
    virtual void CollideCharacter(Ref<SceneObject> targetHit, Vec3 damagedPos, CharacterType type);
    // After a solid contact, and after a trigger's.
    virtual void Collide(Vec3 /*contactPoint*/, Quat /*rotation*/, bool /*destruct*/) {}
    virtual void Collide(Vec3 /*contactPoint*/, bool /*destruct*/) {}

    static Ref<CharacterBase> FindCharacter(Ref<SceneObject> object, CharacterType type);
    /// Empty while the scene is being torn down.
    static Ref<PoolsManager> Pools();

    Ref<CharacterBase> m_Owner;
    /// Shared with whoever made it.
    Shared<T> m_Settings;
    bool m_Initialized = false;
    /// Its place in its volley.
    int m_SpreadIndex = 0;
    /// Since the last Init.
    bool m_HitCharacter = false;
};

extern template class DamagerGeneric<DamagerSettings>;
extern template class DamagerGeneric<ProjectileSettings>;
extern template class DamagerGeneric<ExplosionSetings>;

}  // namespace BW::GamePlay
