/*
 * An attack that brings in other enemies through a portal, one for each unit of ammo. The owner is
 * invincible from the start of the attack to its end. A list of living summons limits how many
 * there can be, and a routine that runs while the component is enabled clears out those that are
 * gone.
 */
#include "characters/enemies/SummonEnemy.h"

#include "battle/flow/Battle.h"
#include "battle/portals/FXPortal.h"
#include "characters/enemies/EnemyController.h"
#include "data/GameData.h"
#include "data/enemies/NPCsGroup.h"
#include "data/ids/ModIds.h"
#include "engine/math/Random.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(SummonEnemy);

namespace {

constexpr float kPruningInterval = 3;

/// One that has come out of its pool reads as dead until it has appeared, but it has hit points.
bool IsGone(const Ref<EnemyController>& enemy) {
    return !enemy || !enemy->Owner().IsActive() || enemy->CurrentHP() <= 0;
}

}  // namespace

void SummonEnemy::Describe(Fields<SummonEnemy>& fields) {
    fields.Base<AttackBase>();
    fields.Add("m_Animation", &SummonEnemy::m_Animation);
    fields.Add("m_EnemiesForSummoning", &SummonEnemy::m_EnemiesForSummoning);
}

void SummonEnemy::OnEnable() {
    AttackBase::OnEnable();
    m_Pruning = StartRoutine(IEPruneSummons());
}

void SummonEnemy::OnDisable() {
    AttackBase::OnDisable();
    m_Pruning.Stop();
}

Routine SummonEnemy::IEPruneSummons() {
    for (;;) {
        m_EnemiesSummoned.RemoveIf(IsGone);
        // A fallen summon can go on filling its place for up to this long.
        co_await Seconds(kPruningInterval);
    }
}

bool SummonEnemy::HasRoom() const {
    // The magazine size also serves as the limit on living summons.
    return m_EnemiesSummoned.Count() < MaxMagazine();
}

bool SummonEnemy::CanAttack() {
    return AttackBase::CanAttack() && HasRoom();
}

void SummonEnemy::OnAttackStart() {
    m_Owner->AddLinkedMod(InstanceId(), IDs::MOD_INVINCIBLE, 1);
}

void SummonEnemy::OnAttack() {
    Summon(m_EnemiesForSummoning[Random::Range(0, m_EnemiesForSummoning.Count())]);
}

void SummonEnemy::OnAttackEnd() {
    m_IsAttacking = false;
    // The instance id must match the one used at the start, or the invincibility would stay.
    m_Owner->RemoveLinkedMod(InstanceId(), IDs::MOD_INVINCIBLE);
}

void SummonEnemy::Summon(EnemyForSummoning type) {
    if (m_Magazine <= 0) return;
    if (!HasRoom()) {
        // Spends all that is left, so later shots of this magazine summon nothing: with a size of
        // 3 and two alive, one arrives and the next call empties it.
        MinusAmmo(m_Magazine);
        return;
    }

    // The enum's values are offsets from the first creep's id, so their order must follow the ids.
    const Ref<EnemyData> kind = GameData::Instance()->NPCsGroup().GetEnemy(IDs::R_CREEP_BLUE + static_cast<int>(type));
    const Ref<EnemyController> creep = Battle::Instance()->SpawnStandaloneEnemy(kind, false);
    const Ref<FXPortal> portal = FXPortal::SpawnAbove(creep->Owner().Position());
    portal->Open();
    portal->Admit(creep);
    m_EnemiesSummoned.push_back(creep);
    MinusAmmo(1);
}

}  // namespace BW::GamePlay
