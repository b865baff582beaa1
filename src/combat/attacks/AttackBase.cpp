/*
 * Runs the attack cycle and the ammunition that it consumes. TriggerAttack checks CanAttack,
 * starts the clip and stores the aim; subclasses then fire from the clip's events and pay through
 * MinusAmmo. Spending leads to OnAmmoSpent, which tells listeners, starts or performs a reload and
 * reports when nothing is left. Init or Refresh must supply settings first, since most of the
 * queries read them unchecked. One timer serves both the start delay and the reload, so either one
 * blocks attacking.
 */
#include "combat/attacks/AttackBase.h"

#include "battle/flow/Battle.h"
#include "characters/base/CharacterBase.h"
#include "characters/base/ICharacterAnimator.h"
#include "engine/math/Random.h"

namespace BW::GamePlay {

void AttackBase::Describe(Fields<AttackBase>& fields) {
    fields.Add("delayStart", &AttackBase::delayStart);
    fields.Add("rotationSpeed", &AttackBase::rotationSpeed);
    fields.Add("m_Owner", &AttackBase::m_Owner);
}

void AttackBase::OnValidate() {
    if (!m_Owner) m_Owner = Owner().GetComponentInParent<CharacterBase>();
}

void AttackBase::OnCreate() {
    m_ReloadTimer.Start(delayStart);
}

void AttackBase::OnUpdate() {
    if (IsLive()) m_ReloadTimer.Update(Time::Delta());
}

bool AttackBase::IsLive() const {
    const Ref<Battle> battle = Battle::Instance();
    return m_Initialized && battle && battle->IsRunning();
}

void AttackBase::Init(Ref<CharacterBase> controller, Shared<AttackSettings> settings) {
    m_Owner = controller;
    m_IsAttacking = false;
    m_Settings = std::move(settings);
    m_Initialized = m_Settings != nullptr;
    if (!m_Initialized) return;

    m_Magazine = Capacity();
    // The maximum includes the magazine: with 100 allowed and a magazine of 30, 70 go to the
    // reserve. With 20 allowed, Capacity gives 20 and the reserve is 0.
    m_ReservedAmmo = InfinityAmmo() ? 0 : m_Settings->maximumAmmo - m_Magazine;
    onInitialized.Raise(*this);
}

void AttackBase::Refresh(Shared<AttackSettings> settings) {
    m_Settings = std::move(settings);
    m_Initialized = m_Settings != nullptr;
    if (!m_Initialized) return;

    // Rounds are only ever taken away here: 10 in a magazine that grows from 30 to 40 stay 10,
    // while 30 in one that shrinks to 20 become 20.
    m_Magazine = std::min(m_Magazine, Capacity());
    m_ReservedAmmo = InfinityAmmo() ? 0 : std::min(m_ReservedAmmo, m_Settings->maximumAmmo - m_Magazine);
    onAmmoCapacityChanged.Raise(*this);
}

// The cycle

bool AttackBase::CanAttack() {
    return m_Initialized && !m_IsAttacking && !m_ReloadTimer.IsRunning() &&
           (m_Magazine > 0 || m_Settings->instantReload) && CheckHPCondition();
}

bool AttackBase::CheckHPCondition() const {
    const auto [minHP, maxHP] = m_Settings->condition;
    if (maxHP == 0) return true;
    const int percent = Math::RoundToInt(m_Owner->CurrentHP() * 100 / m_Owner->MaxHP());
    // The lower bound is exclusive, so neighbouring bands do not overlap: 30 to 60 holds from 31
    // percent, 0 to 30 up to 30. Zero percent needs the extra test to fall into a band that starts
    // at 0.
    return (percent == 0 && minHP == 0) || (minHP < percent && percent <= maxHP);
}

bool AttackBase::IsTargetInRangeAttack(Ref<SceneObject> target) const {
    return !target || glm::distance(Owner().Position(), target->Position()) <= GetRange();
}

bool AttackBase::TriggerAttack(const AimingSettings& aim) {
    if (!CanAttack() || !PlayAttackAnimation()) return false;
    BeginCycle(aim);
    return true;
}

void AttackBase::BeginCycle(const AimingSettings& aim) {
    m_JustTriggered = true;
    m_IsAttacking = true;
    m_Canceled = false;
    m_AimingSettings = aim;
}

bool AttackBase::PlayClip(const std::string& name, bool loopable) {
    ICharacterAnimator& animator = *m_Owner->AnimController();
    const float rate = m_Settings->atksPerSecond;
    return name.empty() ? animator.AttackPerSecond(rate, IsMelee(), loopable)
                        : animator.AttackPerSecond(name, rate, IsMelee(), loopable);
}

void AttackBase::CancelAttack() {
    if (!m_IsAttacking) return;
    m_IsAttacking = false;
    // An instant reload inside RemoveAmmo may fill the magazine again. This flag still keeps
    // CanFire false until BeginCycle clears it.
    m_Canceled = true;
    RemoveAmmo();
}

float AttackBase::GetAtkAngle() {
    constexpr float kWidestMiss = 30;
    const float angle = m_AimingSettings.fixedAngle.value_or(m_Owner->GetAtkAngle());
    if (m_Settings->accuracy >= 100 || m_Owner->CharType() != CharacterType::Player) return angle;

    float miss = Random::Range(0.0f, kWidestMiss);
    if (Random::Range(0, 100) > 50) miss = -miss;
    // Accuracy scales the miss: at 80, a roll of 30 degrees shifts the yaw by 30 * 0.2 = 6, to
    // either side.
    return angle - miss * (1 - m_Settings->accuracy / 100);
}

void AttackBase::RefreshAtksPerSecond() {
    if (m_IsAttacking) m_Owner->AnimController()->SetAttacksPerSecond(m_Settings->atksPerSecond);
}

// Ammunition

int AttackBase::Capacity() const {
    return InfinityAmmo() ? MaxMagazine() : std::min(m_Settings->maximumAmmo, MaxMagazine());
}

bool AttackBase::MinusAmmo(int rounds) {
    // Only an empty magazine refuses. Asking 3 of the last 1 leaves -2, which Refill counts as 0.
    if (MaxMagazine() <= 0 || m_Magazine <= 0) return false;
    m_Magazine -= rounds;
    OnAmmoSpent();
    return true;
}

void AttackBase::RemoveAmmo() {
    m_Magazine = 0;
    OnAmmoSpent();
}

void AttackBase::OnAmmoSpent() {
    onAmmoCapacityChanged.Raise(*this);
    CheckForReload();
    if (OutOfAmmo()) onOutOfAmmo.Raise(*this);
}

bool AttackBase::CheckForReload() {
    if (m_Magazine > 0 || m_ReloadTimer.IsRunning() || OutOfAmmo()) return false;

    const bool instant = ReloadTime() <= 0 || m_Settings->instantReload ||
                         m_Settings->instantReloadChance > static_cast<float>(Random::Range(0, 100));
    // The roll is never below 0 and must be less than the chance, so a chance of 0 never reloads
    // at once.
    if (instant) {
        Refill();
    } else {
        m_ReloadTimer.Start(ReloadTime());
        m_ReloadTimer.onFinished = Bind(this, &AttackBase::FinishReload);
        onReload.Raise(true, m_ReloadTimer);
    }
    return true;
}

void AttackBase::FinishReload() {
    Refill();
    onReload.Raise(false, m_ReloadTimer);
    onAmmoCapacityChanged.Raise(*this);
}

void AttackBase::Refill() {
    if (InfinityAmmo()) {
        m_Magazine = MaxMagazine();
        return;
    }
    // The magazine is empty, unless Init filled it while a reload ran: those rounds must not be lost.
    const int rounds = std::max(m_Magazine, 0) + m_ReservedAmmo;
    // With a magazine of 30 and 20 rounds in all, it gets 20 and the reserve drops to 0.
    m_Magazine = std::min(MaxMagazine(), rounds);
    m_ReservedAmmo = rounds - m_Magazine;
}

void AttackBase::ResetMargazine() {
    if (m_Magazine >= MaxMagazine()) return;
    if (m_ReloadTimer.IsRunning()) {
        m_ReloadTimer.Finish();
        return;
    }
    Refill();
    onAmmoCapacityChanged.Raise(*this);
}

void AttackBase::RefreshReloadTime() {
    // Moves the timer on by the difference: from 3 seconds to 2 it gains 1, so 1.5 seconds elapsed
    // count as 2.5 and 0.5 remain.
    m_ReloadTimer.Update(m_ReloadTimer.timeTarget - ReloadTime());
}

void AttackBase::AddAmmo(float rounds) {
    if (InfinityAmmo()) return;
    // Fractions are dropped, and magazine and reserve together stay within the maximum: with 100
    // allowed and 10 loaded, the reserve stops at 90.
    m_ReservedAmmo = std::min(m_ReservedAmmo + Math::TruncToInt(rounds), m_Settings->maximumAmmo - m_Magazine);
}

void AttackBase::AddAmmoPercent(float percent) {
    AddAmmo(std::floor(percent / 100 * m_Settings->maximumAmmo));
}

void AttackBase::OnEquipped() {
    if (m_Magazine <= 0 && !OutOfAmmo()) CheckForReload();
}

}  // namespace BW::GamePlay
