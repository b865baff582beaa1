// PlayerController: set-up, stats, and the frame.

#include "characters/hero/PlayerController.h"

#include "battle/flow/Battle.h"
#include "characters/base/AnimationEventsListener.h"
#include "characters/hero/HeroAnimator.h"
#include "characters/hud/HeroHeadHud.h"
#include "characters/hud/RangeAttackRenderer.h"
#include "characters/hud/TargetPointer.h"
#include "characters/sensors/TargetsSensor.h"
#include "combat/abilities/PassiveAbilitiesController.h"
#include "combat/attacks/AttacksController.h"
#include "combat/explosions/ExplosionController.h"
#include "data/GameData.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/events/BattleEvents.h"
#include "data/events/ProgressEvents.h"
#include "data/progress/CharacterDefinition.h"
#include "data/progress/CustomizationGroup.h"
#include "data/runs/BattleStatistics.h"
#include "data/settings/GameSettings.h"
#include "data/skills/SkillsGroup.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/PathAgent.h"
#include "framework/effects/FX_ParticleComponent.h"
#include "framework/events/EventDispatcher.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(PlayerController);

namespace {

// Frames.
constexpr int kAutoAttackPeriod = 10;
constexpr int kScanPeriod = 15;

// Tells whether a mod obliges OnCharacterModsChanged to refresh the weapon and the skills. The two
// charge time mods are named one by one, so they count whatever their group.
bool ChangesAttacks(const Mod& mod) {
    constexpr std::array kGroups{IDs::GM_ATTACK, IDs::GM_ATTACK_EFFECT, IDs::GM_PROJECTILE, IDs::GM_PROJECTILE_EFFECT,
                                 IDs::GM_AMMO};
    return mod.id == IDs::MOD_SKILL_CHARGE_TIME_INC || mod.id == IDs::MOD_SKILL_CHARGE_TIME_INC_1_LIFE ||
           std::ranges::any_of(kGroups, [&](IDs::GM group) { return mod.IsGroup(group); });
}

/// The factor on a speed that is slowed by that many percent.
float Slowed(float percent) {
    // 30 percent gives 0.7. The floor of 0.1 takes over above 90 percent, so the factor never
    // reaches zero or turns negative.
    return std::max(0.1f, 1 - percent / 100);
}

}  // namespace

void PlayerController::Describe(Fields<PlayerController>& fields) {
    fields.Base<CharacterBase>();
    fields.Add("m_TargetsSensor", &PlayerController::m_TargetsSensor);
    fields.Add("mTargetMark", &PlayerController::mTargetMark);
    fields.Add("mTargetPointer", &PlayerController::mTargetPointer);
    fields.Add("m_HeadHud", &PlayerController::m_HeadHud);
    fields.Add("m_PassiveAbilitiesCtrl", &PlayerController::m_PassiveAbilitiesCtrl);
    fields.Add("m_TeleportAnimation", &PlayerController::m_TeleportAnimation);
    fields.Add("m_AnimationListener", &PlayerController::m_AnimationListener);
    fields.Add("m_RangeAttackRenderer", &PlayerController::m_RangeAttackRenderer);
    fields.Add("m_DeathExplosionPrefab2", &PlayerController::m_DeathExplosionPrefab2);
    fields.Add("m_DeathExplosionVFX", &PlayerController::m_DeathExplosionVFX);
}

void PlayerController::OnCreate() {
    mTargetMark->SetActive(false);
    mTargetPointer->SetTarget(nullptr);
    RefreshIndicators();
}

void PlayerController::OnStart() {
    CharacterBase::OnStart();
    EventDispatcher::AddListener<BattleStateChangedEvent>(this, [this](const auto&) { RefreshIndicators(); });
    EventDispatcher::AddListener<CharacterModelChanged>(this, [this](const auto&) { RefreshModelParts(); });
    RefreshIndicators();
}

// Set-up

void PlayerController::Init(Shared<CharacterDefinition> definition, int levelCap, bool respawn, Record setup) {
    SetState(PlayerState::NONE);
    CharacterBase::Init();
    // Holds off OnUpdate and OnPhysicsStep until the set-up below is complete.
    m_Initialized = false;

    // A respawn ignores the definition, the level cap and the setup: the stats with their mods and
    // the record of the run stay as they are. Health is refilled further down in both cases.
    if (respawn) {
        ResetMagazine();
        Invincible(kRevivalInvincibility);
    } else {
        InitRun(std::move(definition), levelCap, setup);
    }

    m_PathFinding->SetEnabled(false);
    m_PathFinding->SetMaxSpeed(GetMoveSpeed());
    // Has to follow InitRun, which creates m_Stats and adds the mods that count towards the total.
    // The maximum is set before the current value, which is taken from it.
    SetCurMaxHP(m_Stats->MaximumHPTotal());
    SetCurHP(m_MaxHP);
    SetState(PlayerState::LIVE);
    m_Initialized = true;
    m_Rotating = false;
    RemoveTarget();
    m_CharAnimator->InteruptAttack(false);
}

void PlayerController::InitRun(Shared<CharacterDefinition> definition, int levelCap, const Record& setup) {
    RefreshModelParts();
    m_CharType = CharacterType::Player;
    m_LevelCap = levelCap;
    m_CurCharacterDefinition = definition;
    id = definition->id;
    CopyCounters(setup);

    // A new object for each run, so that no mods of the run before are left.
    m_Stats = MakeShared<TotalStats>(this);
    m_Stats->AddMods(definition->GetMods(1));
    // Attached after the definition's own mods, so only later changes reach these handlers.
    m_Stats->onModChanged.Add(this, &PlayerController::OnCharacterModChanged);
    m_Stats->onModsChanged.Add(this, &PlayerController::OnCharacterModsChanged);
    m_AtksController->Active(true);

    // The weapon comes before the armour, talents, power-ups and skills, as attack mods among
    // those call for a refresh of the weapon.
    InitWeapon(setup.weaponData);
    InitArmors();
    InitTalents(setup.talentMods);
    InitPowerUps(setup);
    InitSkills(setup.skills);
}

void PlayerController::CopyCounters(const Record& setup) {
    record.level = setup.level;
    record.curExp = setup.curExp;
    record.triggerSkillCount = setup.triggerSkillCount;
    record.deathCount = setup.deathCount;
    record.guardBreak = setup.guardBreak;
    record.bonusLive = setup.bonusLive;
    record.usedAdsToRevive = setup.usedAdsToRevive;
    record.usedGemToRevive = setup.usedGemToRevive;

    // A hero of a scene without a battle, such as a test scene, keeps the limits that it was given.
    const Ref<Battle> battle = Battle::Instance();
    // A level of 1 or more marks a run that goes on with the limits it had. At level 0 the battle
    // hands out new ones, and the test for a missing battle also keeps the two calls below off a
    // null.
    const bool resumed = setup.level >= 1 || !battle;
    record.limitAds = resumed ? setup.limitAds : battle->AdLimitGetExtra();
    record.limitRerollAds = resumed ? setup.limitRerollAds : battle->AdLimitReRoll();
}

void PlayerController::InitArmors() {
    m_Stats->AddMods(GameData::Instance()->EquipmentsGroupV2().GetModsOfArmor());
}

void PlayerController::InitTalents(const std::optional<ModMap>& fixedMods) {
    // Fixed mods replace the appointed talents and are not added to them. An empty map counts as
    // given, so it means no talents at all.
    record.talentMods = fixedMods ? *fixedMods : GameData::Instance()->SkillsGroup().GetAllTalentModsAppointed();
    m_Stats->AddMods(*record.talentMods);
}

void PlayerController::RefreshModelParts() {
    const Ref<HeroAnimator> animator = m_CharAnimator.As<HeroAnimator>();
    if (!animator) return;
    const CustomizationGroup& looks = GameData::Instance()->CustomizationGroup();
    // Hides everything first, because ModelVariants::Show only switches off the part it last
    // showed, and parts may start out visible in the model.
    animator->ResetModelParts();
    // An id below 1 would wrap round to the last head, so 0 is raised to the first. The same goes
    // for the body.
    animator->SetHead(std::max(looks.HeadId(), 1));
    animator->SetBody(std::max(looks.BodyId(), 1));
}

// Depends on the battle as well as on the hero's own state, which is why each
// BattleStateChangedEvent calls it again.
void PlayerController::RefreshIndicators() {
    const bool shown = m_CurState == PlayerState::LIVE && IsBattleRunning();
    m_HeadHud->Active(shown);
    m_RangeAttackRenderer->Owner().SetActive(shown);
}

// Stats

Shared<TotalStats> PlayerController::CreateHeroStatsBaseAttack() const {
    // A separate object with the base attack and the hero's present mods. None of the hero's
    // handlers are attached here, so adding the mods sets off no refresh.
    const Shared<TotalStats> stats = MakeShared<TotalStats>(this);
    stats->AddMod(IDs::MOD_ATK, {GetBaseAttackValue()});
    stats->AddMods(m_Stats->mods);
    return stats;
}

void PlayerController::OnCharacterModsChanged(const List<Mod>& mods) {
    // Each mod gets its own reaction, but the weapon and the skills are refreshed once for the
    // whole batch, and only if at least one mod changes attacks.
    for (const Mod& mod : mods) ReactToMod(mod.id);
    if (std::ranges::none_of(mods, ChangesAttacks)) return;
    RefreshWeaponCtrl();
    m_AtksController->RefreshSkills();
}

// Sets each multiplier from the current value in m_Stats and not from the mod, so a mod that
// occurs twice in a batch does not count twice.
void PlayerController::ReactToMod(int modId) {
    // Looked up only in the cases that use it, as guard and bonus lives need no battle.
    const auto run = [] { return Battle::Instance()->BattleStats(); };
    switch (modId) {
        case IDs::MOD_GUARD:
        case IDs::MOD_BONUS_LIFE: onLifesChanged.Raise(); break;
        case IDs::MOD_SLOW_PROJECTILES:
            run()->enemyProjectileSpeedMultiplier = Slowed(m_Stats->slowEnemyProjectiles);
            break;
        case IDs::MOD_SLOW_ENEMIES: run()->SetEnemyMoveSpeedMultiplier(Slowed(m_Stats->slowEnemies)); break;
        case IDs::MOD_MORE_EXP: run()->morePlayerExpDrop = m_Stats->morePlayerExp; break;
        case IDs::MOD_MORE_GOLD: run()->moreGoldDrop = m_Stats->moreGold; break;
        default: break;
    }
}

// The frame

bool PlayerController::CanAct() const {
    return m_Initialized && !IsDead() && IsBattleRunning();
}

void PlayerController::OnUpdate() {
    if (!CanAct()) return;
    m_CharAnimator->CustomUpdate(Time::Delta());
    m_Stats->Update(Time::Delta());

    // Despite its name the countdown counts up: every 10th frame attacks, and the scan below works
    // the same way with every 15th. While the setting is off the count stands still.
    if (GameSettings::AutoAttack() && ++m_AutoAttackCountdown >= kAutoAttackPeriod) {
        m_AutoAttackCountdown = 0;
        AutoAttack();
    }
    if (!GameSettings::AutoAim()) {
        // Repeated in each frame, so a target set by other means is dropped as well while auto aim
        // is off.
        RemoveTarget();
    } else if (++m_ScanTargetCountdown >= kScanPeriod) {
        m_ScanTargetCountdown = 0;
        SearchTarget(false);
    }
    AutoTriggerSkill();
}

void PlayerController::OnPhysicsStep() {
    // Looser than CanAct: movement and its animation go on while the battle is not running, and
    // only the turn towards the target below asks for a running battle.
    if (!m_Initialized || IsDead()) return;
    CharacterBase::OnPhysicsStep();
    UpdateMovementAnimation();

    // The hero turns to its target only while standing, so that aiming does not fight with the
    // direction of movement. m_Rotating stays true until LookAtTargetFixed reports that the turn
    // is done.
    if (IsBattleRunning() && GameSettings::ControlPlayerByUI() && !m_IsMoving && ShouldFaceTarget()) {
        m_Rotating = !LookAtTargetFixed(m_CurTarget->Position(), 1000);
    }
}

}  // namespace BW::GamePlay
