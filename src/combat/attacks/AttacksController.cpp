/*
 * Chooses, triggers and feeds a character's attacks and skills, and spawns what they fire. One
 * attack is current: SetCurAttack relays its ammunition events to this controller's listeners, and
 * TriggerAttack goes to it alone. While the controller is active, the animator's three clip events
 * pass through Forward to the skill that is attacking, or else to the current attack. A running
 * skill therefore blocks both new attacks and other skills. Attacks need their settings from
 * InitAttacks or their own Init before they are used, and the owner's death abandons all that have
 * them.
 */
#include "combat/attacks/AttacksController.h"

#include "battle/hub/PoolsManager.h"
#include "characters/base/CharacterBase.h"
#include "characters/base/ICharacterAnimator.h"
#include "combat/attacks/AttackBase.h"
#include "combat/damage/DamagerComponent.h"
#include "combat/explosions/ExplosionController.h"
#include "combat/projectiles/ProjectileBase.h"
#include "combat/skills/ActiveSkillBase.h"
#include "data/enemies/EnemyAttackDefinition.h"
#include "engine/math/Random.h"
#include "engine/scene/Layers.h"
#include "framework/debug/Debug.h"

namespace BW::GamePlay {

namespace {

/// A copy to walk. An attack that was never armed has no numbers to work with.
List<Ref<AttackBase>> Armed(List<Ref<AttackBase>> attacks) {
    // The list comes by value, so a listener that calls ActiveAttack, which may add to `mAttacks`,
    // does not upset a caller's loop.
    attacks.RemoveIf([](Ref<AttackBase> attack) { return !attack || !attack->Initialized(); });
    return attacks;
}

/// Keeps only those that are reserved for the lowest health, if any is reserved at all.
void KeepMostUrgent(List<Ref<AttackBase>>& attacks) {
    int ceiling = 100;
    for (const Ref<AttackBase>& attack : attacks) {
        if (attack->MaxHPCondition() > 0) ceiling = std::min(ceiling, attack->MaxHPCondition());
    }
    // With upper limits of 30, 60 and 0 the ceiling is 30 and only the first stays. At 100 nothing
    // was reserved for less than full health, so all stay. The ceiling is always one candidate's
    // own limit, so the list never ends up empty.
    if (ceiling < 100) attacks.RemoveIf([=](Ref<AttackBase> attack) { return attack->MaxHPCondition() != ceiling; });
}

}  // namespace

REGISTER_COMPONENT(AttacksController);

void AttacksController::Describe(Fields<AttacksController>& fields) {
    fields.Add("mOwner", &AttacksController::mOwner);
    fields.Add("mAttackLayer", &AttacksController::mAttackLayer);
    fields.Shorthand("attackLayer", &AttacksController::ReadAttackLayer);
    fields.Add("mAttackTag", &AttacksController::mAttackTag);
    fields.Add("mAttacks", &AttacksController::mAttacks);
    fields.Add("mActiveSkills", &AttacksController::mActiveSkills);
    fields.Add("mPassiveDamager", &AttacksController::mPassiveDamager);
}

void AttacksController::ReadAttackLayer(const Reader& reader) {
    mAttackLayer = Layers::Read(reader);
}

void AttacksController::OnValidate() {
    if (!mOwner) mOwner = Owner().GetComponentInParent<CharacterBase>();
    if (mActiveSkills.empty()) mActiveSkills = Owner().GetComponentsInChildren<ActiveSkillBase>();
    if (!mPassiveDamager) mPassiveDamager = Owner().GetComponentInChildren<DamagerComponent>();
    // With a contact damager the list is rebuilt even if it was filled in by hand; without one,
    // only when it is empty.
    if (mPassiveDamager || mAttacks.empty()) {
        mAttacks = Owner().GetComponentsInChildren<AttackBase>();
        // An attack that shares its object with a skill is left out, so that it is not picked as
        // an ordinary attack.
        mAttacks.RemoveIf([](Ref<AttackBase> attack) { return bool(attack->GetComponent<ActiveSkillBase>()); });
    }
}

void AttacksController::OnStart() {
    mOwner->onStateChanged.Add(this, &AttacksController::OnOwnerStateChanged);
}

void AttacksController::OnOwnerStateChanged(int /*state*/) {
    // Every change of state arrives here, but only death matters.
    if (!mOwner->IsDead()) return;
    if (mPassiveDamager) mPassiveDamager->Owner().SetActive(false);
    for (const Ref<AttackBase>& attack : Armed(mAttacks)) attack->Abandon();
}

// The clips' events

void AttacksController::Active(bool active) {
    m_Active = active;
    ICharacterAnimator& animator = *mOwner->AnimController();
    const auto listen = [&](Event<>& event, void (AttacksController::*handler)()) {
        // Removing first keeps a second Active(true) from registering the handler twice, which
        // would make one strike of the clip fire two times.
        event.Remove(this, handler);
        if (active) event.Add(this, handler);
    };
    listen(animator.onAttackEvent, &AttacksController::OnAttack);
    listen(animator.onAttackStart, &AttacksController::OnAttackStart);
    listen(animator.onAttackEnd, &AttacksController::OnAttackEnd);
}

void AttacksController::OnAttackStart() {
    Forward(&ActiveSkillBase::OnAttackStart, &AttackBase::OnAttackStart);
}

void AttacksController::OnAttack() {
    Forward(&ActiveSkillBase::OnAttack, &AttackBase::OnAttack);
}

void AttacksController::OnAttackEnd() {
    Forward(&ActiveSkillBase::OnAttackEnd, &AttackBase::OnAttackEnd);
}

void AttacksController::Forward(void (ActiveSkillBase::*toSkill)(), void (AttackBase::*toAttack)()) {
    if (!m_Active) return;
    // Skills and attacks play on the same animator, so its events do not say whose clip they
    // belong to. The running skill takes them, and the attack gets them again once the skill has
    // ended.
    if (SkillIsAttacking()) {
        std::invoke(toSkill, *m_CurSkillAttack);
    } else if (m_CurAttack) {
        std::invoke(toAttack, *m_CurAttack);
    }
}

// Attacks

void AttacksController::InitAttacks(const List<EnemyAttackDefinition>& definitions) {
    for (const Ref<AttackBase>& attack : mAttacks) {
        // A definition belongs to the attack whose object bears the name in its `controller`.
        const auto definition = std::ranges::find(definitions, attack->Name(), &EnemyAttackDefinition::controller);
        const bool defined = definition != definitions.end();
        // Each attack gets a record of its own, because some attacks change theirs.
        if (defined) attack->Init(mOwner, MakeShared<AttackSettings>(*definition));
        // Switching an attack off also abandons it, through OnDisable. Those without a definition
        // stay off and are not initialised here.
        attack->Owner().SetActive(defined);
    }
    // Contact does no harm until InitContactAttack is called again with damage above 0.
    InitContactAttack(0);
}

void AttacksController::InitContactAttack(float contactDmg) {
    if (!mPassiveDamager) return;
    if (contactDmg > 0) {
        mPassiveDamager->Init(MakeShared<DamagerSettings>(contactDmg), mOwner);
        mPassiveDamager->SetLayer(mAttackLayer, mAttackTag);
    }
    mPassiveDamager->Owner().SetActive(contactDmg > 0);
}

bool AttacksController::ActiveMelee() const {
    return m_CurAttack && m_CurAttack->IsMelee();
}

void AttacksController::ActiveAttack(Ref<AttackBase> attack) {
    if (!mAttacks.Contains(attack)) mAttacks.push_back(attack);
    SetCurAttack(attack);
}

void AttacksController::SetCurAttack(Ref<AttackBase> attack) {
    // Choosing the same attack again changes nothing, so its JustTriggered flag survives. Null
    // always passes, which closes the current attack and still tells the listeners.
    if (attack && attack == m_CurAttack) return;
    if (m_CurAttack) {
        // The relays go before OnClose, so that nothing the old attack raises while it closes
        // reaches this controller's listeners.
        m_CurAttack->onReload.RemoveAll(this);
        m_CurAttack->onAmmoCapacityChanged.RemoveAll(this);
        m_CurAttack->onOutOfAmmo.RemoveAll(this);
        m_CurAttack->OnClose();
    }
    // Set before OnOpen, so that whatever opening the attack sets off already finds it as the
    // current one.
    m_CurAttack = attack;
    if (attack) {
        attack->onReload.Add(this, &AttacksController::RelayReload);
        attack->onAmmoCapacityChanged.Add(this, &AttacksController::RelayAmmoChanged);
        attack->onOutOfAmmo.Add(this, &AttacksController::RelayOutOfAmmo);
        attack->OnOpen();
    }
    onAttackChanged.Raise(attack);
}

Ref<AttackBase> AttacksController::GetAvaiableAttack(Ref<SceneObject> target) const {
    // A single attack has no alternative, so neither the distance nor JustTriggered counts.
    if (mAttacks.Count() == 1) return mAttacks[0]->CanAttack() ? mAttacks[0] : nullptr;

    const bool currentIsReady = m_CurAttack && m_CurAttack->CanAttack();
    // A ready attack that has not yet been used since it was chosen is kept while the target is
    // nearer than its range. This prevents a new random pick at every call before it has fired.
    if (currentIsReady && !m_CurAttack->JustTriggered() && target &&
        glm::distance(Owner().Position(), target->Position()) < m_CurAttack->GetRange()) {
        return m_CurAttack;
    }

    List<Ref<AttackBase>> candidates = Armed(mAttacks);
    // JustTriggered is cleared only when an attack stops being current, so the one that has just
    // been used gives way to the others.
    candidates.RemoveIf([](Ref<AttackBase> attack) { return !attack->CanAttack() || attack->JustTriggered(); });
    // When no other attack is ready, the current one may repeat.
    if (candidates.empty()) return currentIsReady ? m_CurAttack : nullptr;
    KeepMostUrgent(candidates);
    return candidates[Random::Range(0, candidates.Count())];
}

bool AttacksController::HasAvailableAttack() const {
    return std::ranges::any_of(mAttacks, [](Ref<AttackBase> attack) { return attack && attack->CanAttack(); });
}

float AttacksController::GetCurAttackRange() const {
    // Without a current attack the first in the list answers, so the list must not be empty then.
    return (m_CurAttack ? m_CurAttack : mAttacks.front())->GetRange();
}

bool AttacksController::IsTargetInRangeAttack(Ref<SceneObject> target) const {
    return m_Active && m_CurAttack && m_CurAttack->IsTargetInRangeAttack(target);
}

AimingSettings AttacksController::GetAimSettings() const {
    AimingSettings aim;
    // Without a target the aim stays empty, and the attack follows the owner's facing.
    if (!mOwner->CurTarget()) return aim;
    aim.targetPos = mOwner->CurTarget()->Position();
    // Only a character has a velocity to pass on. For any other target the speed stays unset,
    // which differs from a speed of zero.
    if (const Ref<CharacterBase> target = mOwner->CurTargetCharacter()) aim.targetMoveSpeed = target->Velocity();
    return aim;
}

bool AttacksController::CanAttack() const {
    return !SkillIsAttacking() && m_CurAttack && m_CurAttack->CanAttack();
}

bool AttacksController::TriggerAttack(const AimingSettings& aim) {
    // The checks run from left to right, so the attack is asked last and starts no clip while a
    // skill is running.
    return m_Active && !SkillIsAttacking() && m_CurAttack && m_CurAttack->TriggerAttack(aim);
}

void AttacksController::CancelAllAttacks() {
    // In AttackBase, cancelling does nothing to an idle attack, so only one in mid-cycle loses its
    // magazine.
    for (const Ref<AttackBase>& attack : Armed(mAttacks)) attack->CancelAttack();
}

// Ammunition

void AttacksController::ResetMagazine() {
    for (const Ref<AttackBase>& attack : Armed(mAttacks)) attack->ResetMargazine();
}

void AttacksController::RefreshReloadTime() {
    for (const Ref<AttackBase>& attack : Armed(mAttacks)) attack->RefreshReloadTime();
}

void AttacksController::RefreshAtksPerSecond() {
    if (m_CurAttack) m_CurAttack->RefreshAtksPerSecond();
}

void AttacksController::AddAmmo(float rounds) {
    for (const Ref<AttackBase>& attack : Armed(mAttacks)) attack->AddAmmo(rounds);
    // AttackBase::AddAmmo raises no event of its own, so the listeners are told here, once, and
    // for the current attack only.
    if (m_CurAttack) onAmmoCapacityChanged.Raise(*m_CurAttack);
}

void AttacksController::AddAmmoPercent(float percent) {
    // Zero percent adds nothing, so the listeners are not bothered either.
    if (percent == 0) return;
    for (const Ref<AttackBase>& attack : Armed(mAttacks)) attack->AddAmmoPercent(percent);
    if (m_CurAttack) onAmmoCapacityChanged.Raise(*m_CurAttack);
}

Ref<AttackBase> AttacksController::GetAmmo2() const {
    if (mAttacks.Count() < 2) return nullptr;
    // Gives the attack that is not in use: the second if the first is current, otherwise the
    // first, even when none is current.
    return mAttacks[mAttacks[0] == m_CurAttack ? 1 : 0];
}

// Skills

Ref<ActiveSkillBase> AttacksController::InitActiveSkill(const std::string& controllerName,
                                                        Shared<ActiveSkillDefinition> skillData, int level) {
    const auto found =
        std::ranges::find_if(mActiveSkills, [&](Ref<ActiveSkillBase> each) { return each->Name() == controllerName; });
    const Ref<ActiveSkillBase> skill = found != mActiveSkills.end() ? *found : nullptr;
    if (skill) {
        if (skill->Initialized()) Debug::LogError("Overwride Skill Controller " + controllerName);
        skill->Init(mOwner, std::move(skillData), level);
        // The order in which skills are initialised becomes the index that TriggerSkill(int)
        // takes.
        m_ActiveSkillsCtrl.push_back(skill);
    } else {
        Debug::LogError("Not found Skill Controller " + controllerName);
    }
    // Runs after a failed search too, so every skill that is not initialised ends up switched off.
    for (const Ref<ActiveSkillBase>& each : mActiveSkills) each->Owner().SetActive(each->Initialized());
    return skill;
}

void AttacksController::RefreshSkills() {
    for (const Ref<ActiveSkillBase>& skill : m_ActiveSkillsCtrl) skill->Refresh();
}

bool AttacksController::SkillIsAttacking() const {
    // `m_CurSkillAttack` is not cleared when a skill ends, so the pointer alone does not mean that
    // one is running.
    return m_CurSkillAttack && m_CurSkillAttack->IsAttacking();
}

bool AttacksController::CanTriggerSkill() const {
    return !SkillIsAttacking() &&
           std::ranges::any_of(m_ActiveSkillsCtrl, [](Ref<ActiveSkillBase> skill) { return skill->CanTrigger(); });
}

bool AttacksController::TriggerSkill(int index) {
    // The index is tested before it is used, so a number outside the list returns false.
    return !SkillIsAttacking() && m_ActiveSkillsCtrl.HasIndex(index) && m_ActiveSkillsCtrl[index]->CanTrigger() &&
           FireSkill(m_ActiveSkillsCtrl[index]);
}

bool AttacksController::TriggerSkill(const std::string& idString) {
    if (SkillIsAttacking()) return false;
    for (const Ref<ActiveSkillBase>& skill : m_ActiveSkillsCtrl) {
        // An empty id takes the first skill that can trigger, in the order of initialisation. If
        // that one then fails to start, no other is tried.
        if ((idString.empty() || skill->Name() == idString) && skill->CanTrigger()) return FireSkill(skill);
    }
    return false;
}

bool AttacksController::FireSkill(Ref<ActiveSkillBase> skill) {
    // The running clip is dropped before the skill begins its own. This happens even if the skill
    // then refuses.
    mOwner->AnimController()->Idle();
    if (!skill->TriggerSkill(GetAimSettings())) return false;
    // Recorded only after success, so a refused skill does not replace the earlier one.
    m_CurSkillAttack = skill;
    return true;
}

// Spawning

Ref<ProjectileBase> AttacksController::SpawnProjectile(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings,
                                                       Vec3 position, Quat rotation, int spreadIndex) {
    const Ref<ProjectileBase> projectile = PoolsManager::Instance()->SpawnProjectile(prefab, position);
    // Layer, tag and rotation are in place before Init, which can then rely on them. The spread
    // index follows Init. The other overloads all end here, so this order holds for each of them.
    projectile->SetLayer(mAttackLayer, mAttackTag);
    projectile->Owner().SetRotation(rotation);
    projectile->Init(std::move(settings), mOwner);
    projectile->SetSpreadIndex(spreadIndex);
    return projectile;
}

Ref<ProjectileBase> AttacksController::SpawnProjectile(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings,
                                                       Vec3 position, Vec3 direction, int spreadIndex) {
    return SpawnProjectile(prefab, std::move(settings), position, Math::LookRotation(direction), spreadIndex);
}

Ref<ProjectileBase> AttacksController::SpawnProjectile(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings,
                                                       Ref<SceneObject> from, Quat rotation, int spreadIndex) {
    // The position is read once, at the spawn. The projectile is not tied to `from` afterwards.
    return SpawnProjectile(prefab, std::move(settings), from->Position(), rotation, spreadIndex);
}

Ref<ProjectileBase> AttacksController::SpawnProjectile(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings,
                                                       Ref<SceneObject> from, Vec3 direction, int spreadIndex) {
    return SpawnProjectile(prefab, std::move(settings), from->Position(), direction, spreadIndex);
}

void AttacksController::ReleaseProjectile(Ref<ProjectileBase> projectile, float delay, bool reparent) {
    // The pools may already be gone while a scene is torn down, and then there is nothing to hand
    // the projectile back to.
    if (const Ref<PoolsManager> pools = PoolsManager::Instance()) pools->ReleaseProjectile(projectile, delay, reparent);
}

Ref<ExplosionController> AttacksController::SpawnExplosion(Ref<ExplosionController> prefab,
                                                           Shared<ExplosionSetings> settings, Vec3 position) {
    const Ref<ExplosionController> explosion = PoolsManager::Instance()->SpawnExplosion(prefab, position);
    // As with projectiles, layer and tag come before Init, so the explosion knows whom it may hit
    // when it is set up.
    explosion->SetLayer(mAttackLayer, mAttackTag);
    explosion->Init(std::move(settings), mOwner);
    return explosion;
}

}  // namespace BW::GamePlay
