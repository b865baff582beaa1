/*
 * Runs an enemy from its appearance to its death as a state machine, whose states are behaviour
 * objects made on demand. Init renews the stat sheet, attacks and behaviours, Prepare lets the
 * body grow, and StartWorking then raises m_StartedStateMachine, without which OnUpdate does
 * nothing and hits do not count. From there OnUpdate drives the current behaviour, and behaviours
 * call back into the scans, attack checks and SetState. The target and m_MarkedDestination are
 * what the scans leave for them.
 */
#include "characters/enemies/EnemyController.h"

#include "battle/flow/Battle.h"
#include "battle/hub/PoolsManager.h"
#include "characters/BattleAssets.h"
#include "characters/base/ICharacterAnimator.h"
#include "characters/base/StatusTexts.h"
#include "characters/behaviours/EnemyAttack.h"
#include "characters/behaviours/EnemyDead.h"
#include "characters/behaviours/EnemyDoNothing.h"
#include "characters/behaviours/EnemyIdle.h"
#include "characters/behaviours/EnemySurround.h"
#include "characters/effects/CharacterDeathFX.h"
#include "characters/effects/CharacterHitFX.h"
#include "characters/enemies/EnemySensor.h"
#include "characters/hero/PlayerController.h"
#include "combat/attacks/AttackBase.h"
#include "combat/attacks/AttacksController.h"
#include "combat/damage/AttackInfo.h"
#include "data/ids/ModIds.h"
#include "data/runs/BattleStatistics.h"
#include "data/settings/GameSettings.h"
#include "engine/math/Random.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Templates.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SfxIDs.h"
#include "framework/debug/Debug.h"
#include "framework/events/EventDispatcher.h"
#include "framework/math/MathHelper.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(EnemyController);

namespace {

// Seconds that it takes to grow.
constexpr float kAppearance = 2;
constexpr float kTutorialAppearance = 0.5f;

// A wave that arrives at once warbles in a few voices, not in one for each robot.
constexpr int kSpawnSoundVoices = 2;

// Cover lies no further away than the first, and is worth going to beyond the second.
constexpr float kFarthestCover = 5;
constexpr float kNearestCover = 2;

bool InTutorial() {
    return Battle::Instance()->inTutorialId > 0;
}

bool TutorialForbidsMoving() {
    return InTutorial() && Battle::Instance()->enemyNoMove;
}

bool TutorialForbidsAttacks() {
    return InTutorial() && Battle::Instance()->enemyNoAttack;
}

bool ConcernsMoveSpeed(const Mod& mod) {
    return mod.id == IDs::MOD_MOVE_SPEED || mod.id == IDs::MOD_MOVE_SPEED_INC;
}

}  // namespace

void EnemyController::Describe(Fields<EnemyController>& fields) {
    fields.Base<CharacterBase>();
    fields.Add("defaultState", &EnemyController::defaultState);
    fields.Add("m_Sensor", &EnemyController::m_Sensor);
    fields.Add("m_TransitionVFX", &EnemyController::m_TransitionVFX);
    fields.Add("m_DeathEffect", &EnemyController::m_DeathEffect);
}

// The engine's hooks

void EnemyController::OnValidate() {
    CharacterBase::OnValidate();
    if (!m_TransitionVFX) m_TransitionVFX = Owner().GetComponentInChildren<CharacterHitFX>();
}

void EnemyController::OnCreate() {
    m_ObstacleCaster = PhysicRaycaster(GameSettings::LayerMaskObstacle());
}

void EnemyController::OnEnable() {
    CharacterBase::OnEnable();
    EventDispatcher::AddListener<BattleStateChangedEvent>(this, &EnemyController::OnBattleStateChanged);
    EventDispatcher::AddListener<EnemyMoveSpeedChangedEvent>(this, &EnemyController::OnMoveSpeedChanged);
}

void EnemyController::OnDisable() {
    // Being disabled does not go through SetState, so the behaviour gets its Exit here.
    if (m_StartedStateMachine && m_CurrentBehaviour) m_CurrentBehaviour->Exit();
    m_UpdateCoroutine.Stop();
    // Otherwise the end of the growth could still call StartWorking on a disabled enemy.
    m_Appearance.Kill();
    EventDispatcher::RemoveListener<BattleStateChangedEvent>(this, &EnemyController::OnBattleStateChanged);
    EventDispatcher::RemoveListener<EnemyMoveSpeedChangedEvent>(this, &EnemyController::OnMoveSpeedChanged);
}

void EnemyController::OnUpdate() {
    if (!m_Initialized || IsDead() || !m_StartedStateMachine || !IsBattleRunning()) return;
    m_CharAnimator->CustomUpdate(Time::Delta());
    m_Stats->Update(Time::Delta());
    // Holds its own share during the call, since an update may change the state and replace the
    // member.
    if (const Shared<IEnemyBehaviour> behaviour = m_CurrentBehaviour; behaviour && behaviour->NeedUpdate()) {
        behaviour->Update(Time::Delta());
    }
}

void EnemyController::OnPhysicsStep() {
    CharacterBase::OnPhysicsStep();
    if (!m_Initialized || IsDead()) return;
    // The faster of the two ground axes, rounded up: 1.2 and -2.3 give 3, and even a crawl of 0.1
    // gives 1.
    const float speed = std::ceil(std::max(std::abs(m_CurVelocity.x), std::abs(m_CurVelocity.z)));
    m_CharAnimator->Move(IsMoving() ? speed : 0);
}

void EnemyController::OnBattleStateChanged(BattleStateChangedEvent event) {
    // Without the check, a battle that resumes would set a dead enemy's path finding going again.
    if (!IsDead()) ActivePathfinding(event.curState == BattleState::Run);
}

// Set-up

void EnemyController::Init(const EnemyDefinition& definition, int level, bool standalone) {
    Init(MakeShared<Settings>(definition, level), standalone);
}

void EnemyController::Init(Shared<Settings> spawn, bool standalone) {
    Init();
    settings = std::move(spawn);
    m_IsStandalone = standalone;
    m_CharType = settings->enemyType == IDs::E_BOSS ? CharacterType::EnemyBoss : CharacterType::Enemy;
    ResetStats();

    if (m_PathFinding) {
        ActivePathfinding(true);
        // Has to follow ResetStats, because the speed is worked out from the new sheet and the new
        // settings.
        RefreshMoveSpeed();
        // Or it would set off for wherever its last life was going.
        SetDestination(Owner().Position());
    }
    m_AtksController->InitAttacks(settings->attacks);
    m_AtksController->InitContactAttack(settings->baseAtk);

    // Behaviours keep values from one state to the next, so a reused enemy builds new ones.
    m_RunningBehaviours.clear();
    m_MarkedDestination = Owner().Position();
    ShowTutorialPointer();
    Prepare();
}

void EnemyController::ResetStats() {
    m_Stats->onModChanged.Remove(this, &EnemyController::OnEnemyModChanged);
    m_Stats->onModsChanged.Remove(this, &EnemyController::OnEnemyModsChanged);
    m_Stats = MakeShared<TotalStats>(this);
    m_Stats->AddMods(settings->mods);
    // Added after the starting modifiers, which therefore do not refresh the speed; Init does that
    // once afterwards.
    m_Stats->onModChanged.Add(this, &EnemyController::OnEnemyModChanged);
    m_Stats->onModsChanged.Add(this, &EnemyController::OnEnemyModsChanged);
    m_CurHP = m_MaxHP = m_Stats->MaximumHPTotal();
}

void EnemyController::SetWaveInfo(int areaId, int waveIndex) {
    m_AreaId = areaId;
    m_WaveIndex = waveIndex;
}

void EnemyController::ShowTutorialPointer() {
    const bool wanted = TutorialForbidsMoving() || TutorialForbidsAttacks();
    // Cloned the first time it is wanted, and from then on only switched on or off.
    if (wanted && !m_Pointer) {
        m_Pointer = Clone(BattleAssets::Instance().targetPointer, Owner());
        m_Pointer->SetLocalPosition({});
    }
    if (m_Pointer) m_Pointer->SetActive(wanted);
}

void EnemyController::Prepare() {
    m_StartedStateMachine = false;
    // The attacks stay off until StartWorking, which runs when the enemy has grown from nothing to
    // full size.
    m_AtksController->Owner().SetActive(false);
    Owner().SetLocalScale({});
    // A growth left over from before could otherwise end early and start the enemy while it is
    // still small.
    m_Appearance.Kill();
    m_Appearance = Tweens::Scale(Owner(), Vec3(1), InTutorial() ? kTutorialAppearance : kAppearance)
                       .SetEase(Ease::InOutCubic)
                       .OnComplete(Bind(this, &EnemyController::StartWorking));
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->PlaySFX(SfxIDs::ENEMY_SPAWN, kSpawnSoundVoices);
}

void EnemyController::StartWorking() {
    // The attacks and the flag come before the default state, so that whatever it sets off finds
    // the enemy already at work.
    m_AtksController->Owner().SetActive(true);
    m_StartedStateMachine = true;
    EnterDefaultState();
    onStartWorking.Raise();
    if (GameSettings::Cheat().enemyAutoDie) Die();
}

// States

bool EnemyController::SetState(int state) {
    if (!ValidateNextState(state)) return false;
    const Shared<IEnemyBehaviour> next = GetOrCreateBehaviour(state);
    // Asking for the present state again skips IsAvailable. An attack that cannot be had becomes
    // SURROUND, and as this applies to ATTACK alone, the call nests once at most here.
    if (!next || (state != m_CurState && !next->IsAvailable())) {
        return state == EnemyState::ATTACK && SetState(EnemyState::SURROUND);
    }

    if (const Shared<IEnemyBehaviour> current = m_CurrentBehaviour) {
        // A refresh keeps the running routine and raises no event.
        if (state == m_CurState) {
            current->Enter(true);
            return true;
        }
        current->Exit();
    }
    // State and behaviour are set before Enter, so that a SetState called from within it leaves
    // the right behaviour.
    m_CurState = state;
    m_CurrentBehaviour = next;
    next->Enter(false);

    // Entering may have led on to yet another state.
    m_UpdateCoroutine.Stop();
    // Reads the member, not `next`: if entering A led on to B, the inner call has already started
    // B's routine, and this outer one must restart B's and not A's.
    if (m_CurrentBehaviour->NeedCoroutine()) m_UpdateCoroutine = StartLastingRoutine(m_CurrentBehaviour->IEUpdate());
    // Death halts the path agent, and any state entered alive releases it again.
    if (m_PathFinding) m_PathFinding->SetStopped(IsDead());
    onStateChanged.Raise(m_CurState);
    return true;
}

// Attacking and surrounding need a target that has been found; the other states are open at all
// times.
bool EnemyController::ValidateNextState(int state) const {
    return m_FoundTarget || (state != EnemyState::ATTACK && state != EnemyState::SURROUND);
}

Shared<IEnemyBehaviour> EnemyController::GetOrCreateBehaviour(int state) {
    for (const Shared<IEnemyBehaviour>& behaviour : m_RunningBehaviours) {
        if (behaviour->BehaviourId() == state) return behaviour;
    }
    const Shared<IEnemyBehaviour> created = CreateBehaviour(state);
    // A state that has no behaviour is not stored, so each request for it logs the error again.
    if (created) m_RunningBehaviours.push_back(created);
    return created;
}

Shared<IEnemyBehaviour> EnemyController::CreateBehaviour(int state) {
    switch (state) {
        case EnemyState::NONE: return MakeShared<EnemyDoNothing>(this);
        case EnemyState::IDLE: return MakeShared<EnemyIdle>(this, true);
        case EnemyState::ATTACK: return MakeShared<EnemyAttack>(this);
        case EnemyState::DEAD: return MakeShared<EnemyDead>(this);
        case EnemyState::SURROUND: return MakeShared<EnemySurround>(this);
    }
    Debug::LogError("Not found behaviour " + EnumName(static_cast<EnemyState::State>(state)));
    return nullptr;
}

// Life

bool EnemyController::Damagable() const {
    // Either value shuts out damage from 1 upwards.
    return m_StartedStateMachine && m_Stats->invincible < 1 && m_Stats->god < 1;
}

bool EnemyController::GetHit(const AttackInfo& attack, Vec3 hitPosition) {
    const Ref<Battle> battle = Battle::Instance();
    if (!battle || !battle->IsRunning() || !m_StartedStateMachine) return false;
    // Comes before the test below, which would return without a word; `god` alone shows no text.
    if (m_Stats->invincible >= 1) ShowHeadText(StatusTextType::TXT_MISC, "Nope");
    if (!Damagable()) return false;

    const bool damaged = CharacterBase::GetHit(attack, hitPosition);
    // The attacker's position is marked even if the hit did no damage, which gives the enemy a
    // place to look.
    if (attack.owner) m_MarkedDestination = attack.owner->Owner().Position();
    // Read after the damage is dealt, so if that changed the state, the new behaviour hears of the
    // hit.
    if (const Shared<IEnemyBehaviour> behaviour = m_CurrentBehaviour) behaviour->GetHit();
    if (damaged) battle->HitEnemy(settings->spawnPt, m_CurHP <= 0);
    m_TransitionVFX->TakeDamage(true);
    return damaged;
}

void EnemyController::Die() {
    // Killed while it appears, it must neither start working afterwards nor mistake its last death for this one.
    if (!m_StartedStateMachine && m_Appearance.IsRunning()) {
        m_Appearance.Kill();
        // With DEAD left from the last life, SetState below would merely refresh it, and the death
        // routine would not start.
        m_CurState = EnemyState::NONE;
    }
    CharacterBase::Die();
    SetState(EnemyState::DEAD);
}

void EnemyController::PlayDeadFX() {
    // Looked up at the first death unless the template links it; an enemy without one dies with no
    // effect.
    if (!m_DeathEffect) m_DeathEffect = GetComponent<CharacterDeathFX>();
    if (m_DeathEffect) m_DeathEffect->Play();
}

// Stats

float EnemyController::GetDodgeChance() const {
    return std::min(m_Stats->dodgeChance, 100.0f);
}

float EnemyController::GetMoveSpeed() const {
    // The sheet's speed times the battle's factor for this type of enemy: 4 and 1.5 give 6. A
    // change of either calls for RefreshMoveSpeed.
    return m_Stats->MoveSpeedTotal() * Battle::Instance()->BattleStats()->GetEnemyMoveSpeed(settings->enemyType);
}

bool EnemyController::IsMoving() const {
    // Height is left out, so moving straight up or down does not count.
    return m_PathFinding && m_PathFinding->IsActiveAndEnabled() && !Math::IsZero(Math::Flat(m_PathFinding->Velocity()));
}

void EnemyController::RefreshMoveSpeed() {
    if (m_Initialized && m_PathFinding) m_PathFinding->SetMaxSpeed(GetMoveSpeed());
}

void EnemyController::OnEnemyModChanged(const Mod& mod) {
    if (ConcernsMoveSpeed(mod)) RefreshMoveSpeed();
}

void EnemyController::OnEnemyModsChanged(const List<Mod>& mods) {
    // One refresh serves the whole batch, however many of its modifiers concern the speed.
    if (std::ranges::any_of(mods, ConcernsMoveSpeed)) RefreshMoveSpeed();
}

// Finding the hero

List<Ref<CharacterBase>> EnemyController::GetTargets() const {
    const Ref<PlayerController> hero = PoolsManager::Instance()->PlayerCtrl();
    // A dead hero is no target, so scans find nobody once he has fallen.
    if (!hero || hero->IsDead()) return {};
    return {hero};
}

Ref<CharacterBase> EnemyController::ScanTarget(int nextState) {
    if (TutorialForbidsMoving()) return nullptr;
    // Such a tutorial still lets the enemy find the hero, but has it circle him instead.
    if (TutorialForbidsAttacks() && nextState == EnemyState::ATTACK) nextState = EnemyState::SURROUND;

    // An enemy without a sensor finds a living hero at any distance; with one, it looks ahead
    // first and then all round.
    Ref<CharacterBase> target = m_Sensor ? ScanFront() : ScanUnlimited();
    if (!target) target = ScanAround();
    if (!target) return nullptr;

    // The target comes first, because ValidateNextState refuses ATTACK and SURROUND until one is
    // found.
    SetTargetCharacter(target);
    SetState(nextState);
    m_MarkedDestination = target->Owner().Position();
    return target;
}

Ref<CharacterBase> EnemyController::ScanFront() {
    if (!CanScan() || !m_Sensor->IsFrontSensorActive()) return nullptr;
    // The old target goes before the look, so a scan that finds nobody leaves the enemy without
    // one.
    RemoveTarget();
    return m_Sensor->ScanFront(GetTargets());
}

Ref<CharacterBase> EnemyController::ScanAround() {
    if (!CanScan() || !m_Sensor->IsBackSensorActive()) return nullptr;
    RemoveTarget();
    return m_Sensor->ScanAround(GetTargets());
}

Ref<CharacterBase> EnemyController::ScanUnlimited() const {
    const List<Ref<CharacterBase>> targets = GetTargets();
    return targets.empty() ? nullptr : targets.front();
}

bool EnemyController::ScanAlert(Vec3 position, int nextState) {
    // An enemy that is attacking is not drawn away by an alert.
    if (!CanScan() || m_CurState == EnemyState::ATTACK || !m_Sensor->ScanAlert(position)) return false;
    // Marked before the change of state, so the behaviour being entered can already read it.
    m_MarkedDestination = position;
    SetState(nextState);
    return true;
}

// Attacking

bool EnemyController::GetAvailableAttack() {
    // The target is needed below, where the attacks are asked which of them suits it.
    if (IsParalyzed() || !m_CurTarget) return false;
    const Ref<AttackBase> attack = m_AtksController->GetAvaiableAttack(m_CurTarget);
    if (!attack) return false;
    if (attack != m_AtksController->CurAttack()) m_AtksController->SetCurAttack(attack);
    return true;
}

bool EnemyController::CurrentAttackIsReady() const {
    return !IsParalyzed() && m_AtksController->CanAttack();
}

bool EnemyController::CheckForAttack() {
    if (!TutorialForbidsAttacks()) {
        // ScanTarget asks for ATTACK itself, so the enemy may have changed state by the time it
        // returns. If nobody is found, the state is left as it is.
        if (!ScanTarget(EnemyState::ATTACK)) return false;
        // If the scan has already led to ATTACK, this call refreshes it.
        if (!IsParalyzed() && m_AtksController->HasAvailableAttack() && SetState(EnemyState::ATTACK)) {
            m_AtksController->Active(true);
            return true;
        }
    }
    // Reached when attacks are forbidden or none is to be had; without a found target the request
    // is refused.
    SetState(EnemyState::SURROUND);
    return false;
}

Vec3 EnemyController::GetPositionToAttack() const {
    if (!m_CurTarget) {
        Debug::LogError("Tartet should not be null!");
        return m_MarkedDestination;
    }
    const Vec3 position = Owner().Position();
    const Vec3 target = m_CurTarget->Position();
    const float distance = glm::distance(position, target);
    const float range = m_AtksController->GetCurAttackRange();
    // Near enough already, so it attacks from where it stands.
    if (distance <= range) return position;

    const Vec3 heading = Math::Flat(Math::Normalized(m_CurTargetCharacter->Velocity()));
    // From far off it heads for a point ahead of a moving hero, to cut him off rather than trail
    // behind.
    if (distance > INTERCEPT_DISTANCE && !Math::IsZero(heading)) return target + heading * INTERCEPT_DISTANCE;
    // Goes straight at him, just far enough to bring him within range: 10 away with a range of 4
    // makes 6.
    return position + Math::Normalized(target - position) * (distance - range);
}

Vec3 EnemyController::GetCoverPosition() const {
    const Vec3 position = Owner().Position();
    if (!m_CurTarget) return position;

    // Cover is looked for straight away from the target and to both sides, but not towards it.
    const Vec3 away = Math::Normalized(Math::Flat(position - m_CurTarget->Position()));
    List<Vec3> kept;
    Vec3 candidate;
    for (const Vec3& direction : {away, MathHelper::RightDirectionXZ(away), MathHelper::LeftDirectionXZ(away)}) {
        const RaycastHit wall = m_ObstacleCaster.Raycast(position + Math::kUp, direction, kFarthestCover);
        // Stops two agent radii short of a wall: one 4 away and a radius of 0.5 leave 3, which is
        // kept, while one at 2.5 leaves 1.5, which is not. A wall in the way also requires a path
        // agent here.
        const float distance = wall ? wall.distance - 2 * m_PathFinding->Radius() : kFarthestCover;
        candidate = position + direction * distance;
        if (std::abs(distance) > kNearestCover) kept.push_back(candidate);
    }
    // With no direction good enough, the last one tried is used however short it is; otherwise
    // chance picks among those kept.
    return kept.empty() ? candidate : kept[Random::Range(0, kept.Count())];
}

Vec3 EnemyController::DirFromAngle(float angle, bool global, const SceneObject& root) {
    return EnemySensor::DirFromAngle(angle, global, root);
}

}  // namespace BW::GamePlay
