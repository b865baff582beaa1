// CharacterBase: hit points, and all that a hit does.

#include "characters/base/CharacterBase.h"

#include <charconv>

#include "characters/base/ICharacterAnimator.h"
#include "characters/base/StatusTexts.h"
#include "combat/attacks/AttacksController.h"
#include "combat/damage/AttackInfo.h"
#include "data/events/BattleEvents.h"
#include "data/settings/GameSettings.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/DebugConsole.h"
#include "framework/events/EventDispatcher.h"

namespace BW::GamePlay {

namespace {

// Seconds.
constexpr float kDodgeMoment = 0.15f;
// Counted from the start of the last paralysis, not from its end.
constexpr float kParalysisRespite = 1;

/// Percent.
constexpr float kBossParalysisResistance = 50;

/// A hit that kills pushes this many times as hard.
constexpr float kDeathPush = 2;

// A whole number of percent. It can be 0, so callers rule out a chance of 0 before they compare.
float RollPercent() {
    return static_cast<float>(Random::Range(0, 100));
}

}  // namespace

// Listeners get the change after clamping: at 30 hit points, a request for -20 stores 0 and raises
// -30. The early return also ends the mutual call with Die, which asks for 0 again when 0 is
// already stored.
void CharacterBase::SetCurHP(float hp) {
    if (hp == m_CurHP) return;
    hp = Math::Clamp(hp, 0, m_MaxHP);
    if (hp <= 0 && IsKeptAlive()) hp = 1;

    // The exchange stores the new value before the event is raised, so listeners already read it
    // in m_CurHP.
    onHPChanged.Raise(hp - std::exchange(m_CurHP, hp));
    // A boss's phase gate may have put the hit points back meanwhile.
    if (m_CurHP == 0) Die();
    if (m_CharType == CharacterType::EnemyBoss) EventDispatcher::Raise(BossHPChangedEvent(m_CurHP, m_MaxHP));
}

// Unlike SetCurHP, this raises the event first, so listeners still read the old maximum. Going
// from 100 to 150 raises 50 and leaves the current hit points as they are.
void CharacterBase::SetCurMaxHP(float hp) {
    if (hp == m_MaxHP) return;
    onMaxHPChanged.Raise(hp - m_MaxHP);
    m_MaxHP = hp;
}

// The cheats count only once the debug console is initialised. Bosses share the flag of the other
// enemies.
bool CharacterBase::IsKeptAlive() const {
    const GameSettings::CheatConfig& cheat = GameSettings::Cheat();
    return DebugConsole::IsInitialized() &&
           (m_CharType == CharacterType::Player ? cheat.playerNoDead : cheat.enemyNoDead);
}

void CharacterBase::Die() {
    SetCurHP(0);
}

// Returns false for a dodge, which costs no hit points and raises onGetHit with 0. Otherwise the
// hit points change first, because the push, the paralysis and the report to the attacker all
// depend on whether the victim survived.
bool CharacterBase::GetHit(const AttackInfo& incoming, Vec3) {
    if (Dodges(incoming)) {
        m_DodgeMoment = kDodgeMoment;
        onGetHit.Raise(0);
        ShowHeadText(StatusTextType::TXT_MISC, "Dodge");
        return false;
    }

    // A death may release the damager that owns the record, and use it again.
    const AttackInfo attack = incoming;  // NOLINT(performance-unnecessary-copy-initialization)
    // Stored before the hit points change, so that whatever runs on a death can already read the
    // fatal attack.
    m_LastAttack = attack;
    const bool instantKill = IsKilledOutrightBy(attack);
    SetCurHP(instantKill ? 0 : m_CurHP - attack.atk);

    // A centre of zero means the hit has no area, and its own direction is used. An area hit
    // pushes outwards from its centre.
    const bool fromArea = !Math::IsZero(attack.aoeCenter);
    KnockBack(fromArea ? Math::Flat(Owner().Position() - attack.aoeCenter) : attack.direction, attack.knockback);
    if (m_CurHP > 0) Paralyze(attack.paralyze.chance, attack.paralyze.duration, attack.paralyze.moveSpeedDec);

    onGetHit.Raise(attack.atk);
    if (m_CharType != CharacterType::Player) ShowDamage(attack, instantKill);
    if (attack.owner) attack.owner->HitTarget(Owner(), IsDead());
    return true;
}

// With a chance of 25, rolls from 0 to 25 dodge. An attack that ignores dodging brings the chance
// to 0, yet TriggerSecretDodge is still asked, as it is whenever the ordinary dodge fails.
bool CharacterBase::Dodges(const AttackInfo& attack) {
    const float roll = RollPercent();
    const float chance = attack.ignoreDodge ? 0 : GetDodgeChance();
    return (chance > 0 && chance >= roll) || TriggerSecretDodge();
}

bool CharacterBase::IsKilledOutrightBy(const AttackInfo& attack) const {
    if (m_CharType == CharacterType::Player) return attack.instantKill || GameSettings::InstantDeath();
    // Resistance covers the attack's own instant kill only; the one-hit cheat overrides it.
    const bool resists = m_CharType == CharacterType::EnemyBoss || id == IDs::R_TECH_2 || id == IDs::R_HERMIT_2;
    return (attack.instantKill && !resists) || GameSettings::Cheat().oneHitKill;
}

void CharacterBase::ShowDamage(const AttackInfo& attack, bool instantKill) {
    if (instantKill) return ShowHeadText(StatusTextType::TXT_DMG_CRIT, "Instant Kill");
    const int damage = Math::RoundToInt(attack.atk);
    // Damage that rounds to 0, such as 0.4, shows no text.
    if (damage < 1) return;
    // Written in place: thousands of hits a second each show one.
    std::array<char, 12> digits{};
    // to_chars writes no terminator, so its end pointer marks the length. The view points into
    // this local array and is valid only during the call.
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), damage).ptr;
    ShowHeadText(attack.isCritical ? StatusTextType::TXT_DMG_CRIT : StatusTextType::TXT_DMG,
                 std::string_view(digits.data(), end));
}

void CharacterBase::ShowHeadText(int type, std::string_view content) {
    StatusTexts::Show(type, Owner(), content);
}

// Returns whether a push took place. A force of 10 on a victim just killed, with 50 percent
// resistance, becomes 20 and then 10; resistance of 100 or more cancels it.
bool CharacterBase::KnockBack(Vec3 direction, float force) {
    direction = Math::Flat(direction);
    if (force <= 0 || GameSettings::NoKnockback() || Math::IsZero(direction)) return false;

    if (m_CurHP < 1) force *= kDeathPush;
    force *= 1 - m_Stats->KnockBackResistanceTotal() / 100;
    if (force <= 0) return false;

    // Force adds up over hits, and the body receives the whole sum, not just this hit's share.
    m_KnockbackImplusedForce += force;
    if (m_RigidBody) m_RigidBody->AddVelocity(Math::Normalized(direction) * m_KnockbackImplusedForce);
    // A reaction still under way is not restarted. The clip must be requested before its remaining
    // time is read.
    if (m_CurHP > 0 && m_KnockbackDuration <= 0) {
        m_CharAnimator->GetHit();
        m_KnockbackDuration = m_CharAnimator->GetHitRemainingDuration();
    }
    return true;
}

void CharacterBase::Paralyze(float chance, float duration, float moveSpeedDec) {
    if (chance <= 0 || chance < RollPercent()) return;
    if (m_LastTimeParalyzed && Time::Elapsed() - *m_LastTimeParalyzed < kParalysisRespite) return;
    const bool isBoss = m_CharType == CharacterType::EnemyBoss;
    // A chance of 100 or more skips the boss's second roll.
    if (isBoss && chance < 100 && RollPercent() < kBossParalysisResistance) return;

    AddCicleMod(IDs::MOD_PARALYZE_CHANCE, IDs::MOD_MOVE_SPEED_INC, -moveSpeedDec, duration, 0);
    // A boss is only slowed. Other characters also get the paralysed modifier, for the same
    // duration.
    if (!isBoss) AddCicleMod(IDs::MOD_PARALYZE_CHANCE, IDs::MOD_PARALYZED, 1, duration, 0);
    m_AtksController->CancelAllAttacks();
    m_LastTimeParalyzed = Time::Elapsed();
}

}  // namespace BW::GamePlay
