/*
 * Runs the charges of a skill and passes the clips' events to an optional attack. m_CurStack
 * counts the missing charges: TriggerSkill raises it, OnCharged lowers it, and chargeTimer,
 * advanced by OnUpdate, paces the refill. Init must come first, as it reads the definition and
 * binds the timer's callback. ReadDefinition builds a fresh stat sheet from the skill and the
 * hero's modifiers, on Init and again on Refresh.
 */
#include "combat/skills/ActiveSkillBase.h"

#include "battle/flow/Battle.h"
#include "battle/hub/PoolsManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/hero/PlayerController.h"
#include "combat/attacks/AttackBase.h"
#include "combat/damage/DamagerSettings.h"
#include "data/definitions/DataCollection.h"
#include "data/skills/ActiveSkillDefinition.h"

namespace BW::GamePlay {

namespace {

/// A skill charges while its owner moves; with the auto-charge modifier also while it stands, this many times slower.
constexpr float kStandingChargeSlowdown = 2;

/// An enemy farther than this from the owner counts as no other target.
constexpr float kFarthestOtherTarget = 1000;

}  // namespace

void ActiveSkillBase::Describe(Fields<ActiveSkillBase>& fields) {
    fields.Add("m_AttackCtrl", &ActiveSkillBase::m_AttackCtrl);
}

void ActiveSkillBase::Init(Ref<CharacterBase> owner, Shared<ActiveSkillDefinition> definition, int level) {
    m_Owner = owner;
    m_SkillDefinition = std::move(definition);
    m_Level = level;
    // Comes first: the stack, the charge time and the attack settings used below are what it fills
    // in.
    ReadDefinition();

    m_CurStack = m_MaxStack;
    chargeTimer = {};
    chargeTimer.onFinished = Bind(this, &ActiveSkillBase::OnCharged);
    // Started directly and not by StartCharge, so onStartCharge is not raised for this first
    // charge.
    chargeTimer.Start(m_ChargeTime);

    if (!m_AttackCtrl) m_AttackCtrl = GetComponent<AttackBase>();
    if (m_AttackCtrl) m_AttackCtrl->Init(owner, MakeAttackSettings());
    CheckFullCharge();
}

void ActiveSkillBase::Refresh() {
    // The running timer and the missing charges are left alone, so a refresh loses no progress.
    ReadDefinition();
    if (m_AttackCtrl) m_AttackCtrl->Refresh(MakeAttackSettings());
    CheckFullCharge();
}

void ActiveSkillBase::ReadDefinition() {
    constexpr float kShortestCharge = 0.2f;
    const ActiveSkillDefinition& definition = *m_SkillDefinition;
    m_Duration = definition.duration;
    m_MaxStack = definition.stack;

    ModMap mods = definition.GetModsDict(m_Level);
    // The skill states its attack as a factor: 1.5 on a base value of 40 becomes 60. This must
    // happen before AddMods puts it on the sheet, and it needs an owner that is a
    // PlayerController.
    if (List<float>* atk = mods.Find(IDs::MOD_ATK))
        atk->front() *= m_Owner.As<PlayerController>()->GetBaseAttackValue();
    m_Stats = MakeShared<TotalStats>(m_Owner.Get());
    m_Stats->AddMods(mods);
    // Done before the charge time is worked out, since it can bring in the hero's charge-time
    // modifier.
    CombineWithCharacterMods(definition.modGroupsIncluded);

    // A charge of 10 s with -30 takes 7 s. With -90 the factor would be 0.1 and is held at 0.2,
    // which gives 2 s.
    m_ChargeTime = definition.chargeTime * std::max(kShortestCharge, 1 + m_Stats->SkillChargeTimeInc() / 100);
    m_Initialized = true;
}

void ActiveSkillBase::CombineWithCharacterMods(const List<IDs::GM>& groups) {
    for (const IDs::GM group : groups) {
        const List<int> ids = DataCollection::Instance().GetModsId(group);
        for (const auto& [id, values] : m_Owner->GetStats().mods) {
            if (ids.Contains(id) || id == IDs::MOD_SKILL_CHARGE_TIME_INC) m_Stats->AddMod(id, values);
        }
    }
}

Shared<AttackSettings> ActiveSkillBase::MakeAttackSettings() const {
    const auto settings = MakeShared<AttackSettings>(*m_Stats);
    // The attached attack reloads in the time of one charge, modifiers included.
    settings->reloadTime = m_ChargeTime;
    return settings;
}

const std::string& ActiveSkillBase::IdString() const {
    return m_SkillDefinition->controller;
}

// Charges

void ActiveSkillBase::OnUpdate() {
    const Ref<Battle> battle = Battle::Instance();
    if (!m_Initialized || !battle || !battle->IsRunning()) return;
    if (m_Owner->IsMoving()) {
        chargeTimer.Update(Time::Delta());
    } else if (m_Owner->GetStats().autoCharge > 0) {
        // Standing, a charge of 5 s takes 10 s.
        chargeTimer.Update(Time::Delta() / kStandingChargeSlowdown);
    }
}

float ActiveSkillBase::ChargeProgress() const {
    // With 3 s left of 10 s this is 0.7.
    return m_CurStack <= 0 ? 1 : 1 - chargeTimer.RemainTime() / chargeTimer.timeTarget;
}

void ActiveSkillBase::StartCharge() {
    chargeTimer.Start(m_ChargeTime);
    onStartCharge.Raise();
}

void ActiveSkillBase::OnCharged() {
    m_CurStack = std::max(0, m_CurStack - 1);
    // From 3 missing charges the timer starts again at 2 and at 1, and rests at 0. The next use
    // finds it stopped and starts it.
    if (m_CurStack > 0) StartCharge();
    CheckFullCharge();
}

void ActiveSkillBase::CheckFullCharge() {
    const bool full = m_CurStack == 0;
    // m_FullCharge begins empty, which differs from both true and false, so the first call reports
    // in either case; later ones do so on a change.
    if (std::exchange(m_FullCharge, full) != full) onFullCharge.Raise(full);
}

// Firing

bool ActiveSkillBase::CanTrigger() {
    return m_CurStack < m_MaxStack && (!m_AttackCtrl || m_AttackCtrl->CanAttack());
}

bool ActiveSkillBase::TriggerSkill(const AimingSettings& aim) {
    // The attack is asked last, and its refusal leaves the charges untouched.
    if (!CanTrigger() || (m_AttackCtrl && !m_AttackCtrl->TriggerAttack(aim))) return false;
    m_CurStack = std::min(m_CurStack + 1, m_MaxStack);
    // A refill under way goes on, so that firing again does not throw away its progress.
    if (!chargeTimer.IsRunning()) StartCharge();
    CheckFullCharge();
    return true;
}

bool ActiveSkillBase::IsAttacking() const {
    return m_AttackCtrl && m_AttackCtrl->IsAttacking();
}

void ActiveSkillBase::OnAttackStart() {
    if (m_AttackCtrl) m_AttackCtrl->OnAttackStart();
}

void ActiveSkillBase::OnAttack() {
    if (m_AttackCtrl) m_AttackCtrl->OnAttack();
}

void ActiveSkillBase::OnAttackEnd() {
    if (m_AttackCtrl) m_AttackCtrl->OnAttackEnd();
}

Ref<SceneObject> ActiveSkillBase::OtherTarget() const {
    const List<Ref<EnemyController>> enemies = PoolsManager::Instance()->GetActiveEnemies(true);
    if (enemies.empty()) return m_Owner->CurTarget();

    // With the target at 3 and others at 5 and 8, the one at 5 is chosen. If none qualifies this
    // first entry stands, so a caller may get the current target back.
    Ref<SceneObject> nearest = enemies.front()->Owner();
    float least = kFarthestOtherTarget;
    for (const Ref<EnemyController>& enemy : enemies) {
        const float distance = glm::distance(enemy->Owner().Position(), m_Owner->Owner().Position());
        if (&enemy->Owner() == m_Owner->CurTarget().Get() || distance >= least) continue;
        nearest = enemy->Owner();
        least = distance;
    }
    return nearest;
}

AttacksController& ActiveSkillBase::Attacks() const {
    // Both explosions and projectiles go through here, so the owner must have an attacks
    // controller.
    return *m_Owner->AtksController();
}

Ref<ExplosionController> ActiveSkillBase::SpawnExplosion(Ref<ExplosionController> prefab,
                                                         Shared<ExplosionSetings> settings, Vec3 position) {
    return Attacks().SpawnExplosion(prefab, std::move(settings), position);
}

}  // namespace BW::GamePlay
