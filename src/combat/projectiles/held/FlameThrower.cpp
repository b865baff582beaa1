#include "combat/projectiles/held/FlameThrower.h"

#include "characters/base/CharacterBase.h"

namespace BW::GamePlay {

void FlameThrower::CollideCharacter(Ref<SceneObject> charaObject, Vec3 damagedPos, CharacterType type) {
    if (m_Owner && charaObject->Layer() == m_Owner->Owner().Layer()) return;
    const Ref<CharacterBase> victim = FindCharacter(charaObject, type);
    if (!victim) return;

    // Full damage at the thrower, none at its reach; beyond that it must not heal.
    const float reach = Reach();
    const float distance = glm::distance(Owner().Position(), damagedPos);
    const int percent = reach > 0 ? Math::Clamp(Math::RoundToInt(100 - distance / reach * 100), 0, 100) : 0;
    m_HitCharacter = true;
    victim->GetHit(GetAttackInfo(percent), damagedPos);
}

void FlameThrower::Ignite(Routine routine) {
    m_Burning = true;
    m_Flaming.Stop();
    m_Flaming = StartRoutine(std::move(routine));
}

}  // namespace BW::GamePlay
