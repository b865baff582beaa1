#pragma once

#include "characters/base/CharacterType.h"
#include "combat/attacks/AttackBase.h"
#include "combat/damage/AttackInfo.h"

namespace BW::GamePlay {

/// An attack that hurts by touch. Each time that a character enters a live hit zone is a hit.
class MeleeAttackBase : public AttackBase {
public:
    bool IsMelee() const override { return true; }
    bool AttackThoughHole() const override { return false; }
    bool AttackThoughObstacle() const override { return false; }

    void OnAttackStart() override {}
    void OnAttack() override {}
    void OnAttackEnd() override {}
    // The end of its clip may never reach an attack that is no longer current, so these close its zones too.
    void OnClose() override;
    void CancelAttack() override;
    void Abandon() override;

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    /// Rolls one hit. It can neither paralyse nor kill outright.
    virtual AttackInfo GetAttackInfo();

protected:
    bool PlayAttackAnimation() override { return PlayClip({}, false); }
    virtual void CollideCharacter(Ref<SceneObject> charaObject, Vec3 damagedPos, CharacterType type);
    /// Switches every hit zone off.
    virtual void CloseZones() {}

    /// Puts the zone on the owner's side.
    void Arm(SceneObject& zone) const;
    /// What stops a move of this attack.
    LayerMask ObstacleMask() const;
    /// Where the map lets a move of that length end.
    static Vec3 EndOfMove(Vec3 start, Vec3 direction, float length);
    static bool IsOverGround(Vec3 position);
};

}  // namespace BW::GamePlay
