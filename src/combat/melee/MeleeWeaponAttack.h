#pragma once

#include "combat/melee/MeleeColliderAttack.h"

namespace Engine {
class Animator;
}

namespace BW::GamePlay {

/// A swing that hurts from the start of its clip to the end, wherever the weapon is.
class MeleeWeaponAttack : public MeleeColliderAttack {
public:
    static void Describe(Fields<MeleeWeaponAttack>& fields);

    void OnAttackStart() override;

private:
    /// May be absent. Its state "Swing" lasts a second, and carries the hit zone along the weapon's arc.
    Ref<Animator> m_Swing;
};

}  // namespace BW::GamePlay
