/*
 * Runs the battle's heads-up display by carrying events and the hero's state over to widgets.
 * OnStart wires the listeners and hides the fighting controls; OnAreaInitialized binds the hero,
 * shows the controls through ActiveUI and refreshes hearts, skills, weapon and rescue count;
 * OnAreaCleared hides the controls again. In between, handlers push single values, while OnUpdate
 * polls the reload timer, the skill taps and the tutorial state. The flags activeUI, m_Reloading
 * and m_ShowMagazine together decide whether the magazine counter and the reload ring are visible.
 */
#include "screens/battle/hud/PanelGamePlay.h"

#include "battle/flow/Battle.h"
#include "battle/flow/BattleTutorials.h"
#include "battle/hub/PoolsManager.h"
#include "characters/base/AnimationEventsListener.h"
#include "characters/enemies/EnemyController.h"
#include "characters/hero/PlayerController.h"
#include "characters/hero/PlayerState.h"
#include "combat/attacks/AttackBase.h"
#include "combat/attacks/AttacksController.h"
#include "data/GameData.h"
#include "data/config/ConfigGroup.h"
#include "data/progress/ProgressGroup.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/Input.h"
#include "framework/scene/ItemLists.h"
#include "localization/LocalizationCommon.h"
#include "screens/battle/hud/AreaView.h"
#include "screens/battle/hud/SkillActiveButton.h"
#include "screens/battle/root/GamePanel.h"
#include "ui/views/HeartView.h"
#include "ui/widgets/ImageWithText.h"
#include "ui/widgets/Joystick.h"
#include "ui/widgets/ProgressBar.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelGamePlay);

namespace {

/// The longest gap between the two taps of a double tap, in real seconds.
constexpr float kDoubleTapSeconds = 0.25f;

bool TutorialRunning() {
    return GamePlay::BattleTutorials::Current().Running();
}

/// The share of its hit points that a boss still standing on the field keeps; 0 when none stands.
float StandingBossHealth() {
    const Ref<GamePlay::PoolsManager> pools = GamePlay::PoolsManager::Instance();
    if (!pools) return 0;
    for (const Ref<GamePlay::EnemyController>& enemy : pools->GetActiveEnemies()) {
        // The first boss found wins, so with two standing the order of the pool decides. Testing
        // MaxHP as well keeps the division below from meeting a zero.
        if (enemy->CharType() == GamePlay::CharacterType::EnemyBoss && enemy->CurrentHP() > 0 && enemy->MaxHP() > 0) {
            return enemy->CurrentHP() / enemy->MaxHP();
        }
    }
    return 0;
}

// Rebuilds a row of icons from its pool, with the first ones lit: a count of 5 and a lit of 3
// light views 0 to 2 and leave 3 and 4 dark. The flag isShield is passed on to each view.
void FillRow(List<Ref<HeartView>>& pool, SceneObject& row, int count, int lit, bool isShield) {
    row.SetActive(false);
    ComponentExtension::Free(pool);
    for (int i = 0; i < count; ++i) {
        // New views go beside the template, so the pool must hold at least one item before this is
        // called with a count above 0.
        const Ref<HeartView> view = ComponentExtension::Obtain(pool, pool[0]->Owner().Parent());
        view->Owner().SetActive(true);
        view->Switch(isShield, i < lit);
    }
    // A row with nothing to show stays hidden, such as the shields of a hero without guard.
    row.SetActive(count > 0);
}

}  // namespace

void PanelGamePlay::Describe(Fields<PanelGamePlay>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("mAreaView", &PanelGamePlay::mAreaView);
    fields.Add("m_LivesContainer", &PanelGamePlay::m_LivesContainer);
    fields.Add("m_LivesViews", &PanelGamePlay::m_LivesViews);
    fields.Add("m_ShieldsContainer", &PanelGamePlay::m_ShieldsContainer);
    fields.Add("m_ShieldViews", &PanelGamePlay::m_ShieldViews);
    fields.Add("m_TogAutoActiveSkill", &PanelGamePlay::m_TogAutoActiveSkill);
    fields.Add("m_BossHPBar", &PanelGamePlay::m_BossHPBar);
    fields.Add("mBtnPause", &PanelGamePlay::mBtnPause);
    fields.Add("mJoystickArea", &PanelGamePlay::mJoystickArea);
    fields.Add("mMovementJoystick", &PanelGamePlay::mMovementJoystick);
    fields.Add("mTwtMessage", &PanelGamePlay::mTwtMessage);
    fields.Add("m_ProcessBarLevel", &PanelGamePlay::m_ProcessBarLevel);
    fields.Add("m_MaxLevel", &PanelGamePlay::m_MaxLevel);
    fields.Add("mImgReloading", &PanelGamePlay::mImgReloading);
    fields.Add("mImgReloadingValue", &PanelGamePlay::mImgReloadingValue);
    fields.Add("mTxtReloadingTime", &PanelGamePlay::mTxtReloadingTime);
    fields.Add("mIwtMagazine", &PanelGamePlay::mIwtMagazine);
    fields.Add("mSkillsActiveButton", &PanelGamePlay::mSkillsActiveButton);
    fields.Add("m_IwtRescueTarget", &PanelGamePlay::m_IwtRescueTarget);
    fields.Add("m_TxtLevel", &PanelGamePlay::m_TxtLevel);
    fields.Add("mBattleDebugWidget", &PanelGamePlay::mBattleDebugWidget);
    fields.Add("m_SkillsGroup", &PanelGamePlay::m_SkillsGroup);
    fields.Add("m_LivesGroup", &PanelGamePlay::m_LivesGroup);
    fields.Add("m_LevelGroup", &PanelGamePlay::m_LevelGroup);
}

// Once a scene

void PanelGamePlay::OnStart() {
    // Each dispatcher listener added here needs its counterpart in OnDestroy. They aren't tied to
    // OnEnable, because events must also arrive while the panel is switched off.
    EventDispatcher::AddListener<ChestDropCollectedEvent>(this, &PanelGamePlay::OnChestDropCollected);
    EventDispatcher::AddListener<BossSpawnedEvent>(this, &PanelGamePlay::OnBossSpawned);
    EventDispatcher::AddListener<BossHPChangedEvent>(this, &PanelGamePlay::OnBossHPChanged);
    EventDispatcher::AddListener<HeroExpChangedEvent>(this, &PanelGamePlay::OnHeroExpChanged);
    EventDispatcher::AddListener<HeroLevelChangedEvent>(this, &PanelGamePlay::OnHeroLevelChanged);
    EventDispatcher::AddListener<BattleStateChangedEvent>(this, &PanelGamePlay::OnBattleStateChanged);
    EventDispatcher::AddListener<AreaClearedEvent>(this, &PanelGamePlay::OnAreaCleared);

    mBtnPause->onClick.Add(this, &PanelGamePlay::BtnPause_Pressed);
    if (const Ref<GamePanel> root = GamePanel::Instance()) mJoystickArea->SetCanvas(root->MainCanvas());
    // The hero is looked up at each drag instead of being captured, so the stick also steers a
    // hero that replaced the first one.
    mMovementJoystick->onDrag.Add(this, [](Vec3 direction) {
        if (const Ref<GamePlay::PlayerController> hero = GamePlay::Battle::Player()) hero->MoveByDragging(direction);
    });
    mMovementJoystick->onDragEnd.Add(this, [] {
        if (const Ref<GamePlay::PlayerController> hero = GamePlay::Battle::Player()) hero->MoveEnd();
    });

    mImgReloading->Owner().SetActive(false);
    mAreaView->Owner().SetActive(false);
    mTwtMessage->Owner().SetActive(false);
    m_LivesContainer->SetActive(false);
    m_ShieldsContainer->SetActive(false);
    m_BossHPBar->Owner().SetActive(false);
    // Binding comes before the level refresh, which returns at once while m_Hero is null.
    BindHero();
    OnHeroLevelChanged({});
    m_MaxLevel->SetActive(false);

    m_TogAutoActiveSkill->Owner().SetActive(GameData::Instance()->ProgressGroup().Vip3());
    // The stored choice is set without notice and before the handler is attached, so loading it
    // doesn't write it back to the configuration.
    m_TogAutoActiveSkill->SetOnWithoutNotify(GameData::Instance()->ConfigGroup().AutoSkill());
    m_TogAutoActiveSkill->onValueChanged.Add(this,
                                             [](bool on) { GameData::Instance()->ConfigGroup().SetAutoSkill(on); });

    // The controls stay hidden until OnAreaInitialized switches them on.
    ActiveUI(false);
    // This is the starting value for RefreshPauseButton, which acts only when the state differs
    // from it.
    m_TutorialRunning = TutorialRunning();
}

void PanelGamePlay::OnDestroy() {
    EventDispatcher::RemoveListener<ChestDropCollectedEvent>(this, &PanelGamePlay::OnChestDropCollected);
    EventDispatcher::RemoveListener<BossSpawnedEvent>(this, &PanelGamePlay::OnBossSpawned);
    EventDispatcher::RemoveListener<BossHPChangedEvent>(this, &PanelGamePlay::OnBossHPChanged);
    EventDispatcher::RemoveListener<HeroExpChangedEvent>(this, &PanelGamePlay::OnHeroExpChanged);
    EventDispatcher::RemoveListener<HeroLevelChangedEvent>(this, &PanelGamePlay::OnHeroLevelChanged);
    EventDispatcher::RemoveListener<BattleStateChangedEvent>(this, &PanelGamePlay::OnBattleStateChanged);
    EventDispatcher::RemoveListener<AreaClearedEvent>(this, &PanelGamePlay::OnAreaCleared);
    UnbindHero();
}

// The hero may be a new one after a restart, so each area binds it again.
void PanelGamePlay::BindHero() {
    const Ref<GamePlay::PlayerController> hero = GamePlay::Battle::Player();
    // With the same hero the bindings are still in place, and adding them again would make each
    // handler run twice.
    if (hero == m_Hero) return;
    // The old hero must be released before m_Hero is overwritten, since UnbindHero finds the
    // events to leave through that field.
    UnbindHero();
    m_Hero = hero;
    if (!m_Hero) return;
    m_Hero->onCurWeaponChanged.Add(this, &PanelGamePlay::RefreshWeapon);
    m_Hero->onStateChanged.Add(this, &PanelGamePlay::OnHeroStateChanged);
    m_Hero->onLifesChanged.Add(this, &PanelGamePlay::RefreshHearts);
    m_Hero->AtksController()->onReload.Add(this, &PanelGamePlay::OnReload);
    BindAttack();
    // Later changes come by event, so the progress the new hero already has is read once here.
    m_ProcessBarLevel->SetFillAmount(m_Hero->LevelProgress());
}

void PanelGamePlay::UnbindHero() {
    if (!m_Hero) return;
    m_Hero->onCurWeaponChanged.Remove(this, &PanelGamePlay::RefreshWeapon);
    m_Hero->onStateChanged.Remove(this, &PanelGamePlay::OnHeroStateChanged);
    m_Hero->onLifesChanged.Remove(this, &PanelGamePlay::RefreshHearts);
    m_Hero->AtksController()->onReload.Remove(this, &PanelGamePlay::OnReload);
    // BindAttack adds these two only for a weapon with a magazine, but they are removed either
    // way, so no flag has to be consulted.
    m_Hero->AtksController()->onAmmoCapacityChanged.Remove(this, &PanelGamePlay::OnAmmoChanged);
    m_Hero->AtksController()->onOutOfAmmo.Remove(this, &PanelGamePlay::OnAmmoChanged);
    m_Hero = nullptr;
}

// Only the first weapon's magazine is followed, as it was bound when the display started.
void PanelGamePlay::BindAttack() {
    const Ref<GamePlay::AttackBase> attack = CurrentAttack();
    // The counter needs both a capacity and a reload time: a weapon with 12 rounds and a reload
    // time of 0 shows none.
    m_ShowMagazine = attack && attack->MaxMagazine() > 0 && attack->ReloadTime() > 0;
    if (!m_ShowMagazine) return;
    m_Hero->AtksController()->onAmmoCapacityChanged.Add(this, &PanelGamePlay::OnAmmoChanged);
    m_Hero->AtksController()->onOutOfAmmo.Add(this, &PanelGamePlay::OnAmmoChanged);
}

Ref<GamePlay::AttackBase> PanelGamePlay::CurrentAttack() const {
    // Without a hero the result is null, as it may be without an attack, so callers make one check
    // for both cases.
    return m_Hero ? m_Hero->AtksController()->CurAttack() : nullptr;
}

// A trigger that is still set means the banner's end event hasn't come. It is passed by value, so
// ShowBanner can assign m_TxtAnimation from it without trouble.
void PanelGamePlay::OnEnable() {
    // A banner cut short by a pick plays on to its end.
    if (mTwtMessage->Owner().IsActiveSelf() && !m_TxtAnimation.empty()) ShowBanner(mTwtMessage->Text(), m_TxtAnimation);
}

// The fighting controls

void PanelGamePlay::ActiveUI(bool value) {
    // The counter depends on the weapon too, so showing the controls doesn't bring it up for a
    // weapon without a magazine.
    mIwtMagazine->Owner().SetActive(value && m_ShowMagazine);
    // A reload that an area's end cut short would otherwise stand still on the screen.
    mImgReloading->Owner().SetActive(value && m_Reloading);
    m_IwtRescueTarget->Owner().SetActive(false);
    // A lesson that begins or ends later is handled by RefreshPauseButton, which applies the same
    // condition.
    mBtnPause->Owner().SetActive(value && !TutorialRunning());
    mJoystickArea->Owner().SetActive(value);
    // A stick that hides itself shows only under a finger: shown here, it would stand where the last drag ended.
    mMovementJoystick->Owner().SetActive(value && !mJoystickArea->autoHideJoystick);
    m_SkillsGroup->SetActive(value);
    m_LivesGroup->SetActive(value);
    m_ShieldsContainer->SetActive(value);
    m_LevelGroup->SetActive(value);
    mBattleDebugWidget->SetActive(false);
    // ApplyReload and RefreshPauseButton read this flag, so a reload or the end of a lesson
    // doesn't bring up its widget while the controls are hidden.
    activeUI = value;
}

void PanelGamePlay::OnAreaInitialized() {
    // The hero is bound first because ActiveUI below uses m_ShowMagazine, which BindAttack works
    // out for a new hero.
    BindHero();
    mAreaView->Owner().SetActive(true);
    mAreaView->OnAreaInitialized();
    m_BossHPBar->Owner().SetActive(false);
    ActiveUI(true);

    const auto area = GamePlay::Battle::CurrentAreaStats();
    const int areaId = area ? area->areaId : 0;
    ShowBanner(LocalizationCommon::Get(LocalizationCommon::AREA_X, areaId), "NewArea");

    // ActiveUI has just switched the shield row on whatever the hero's guard, and FillRow hides it
    // again when the guard is 0. The refreshes must therefore follow ActiveUI; RefreshWeapon also
    // needs activeUI to be true to show a reload under way.
    RefreshHearts();
    RefreshSkills();
    RefreshWeapon();
    RefreshRescueCounter();
    // This takes back the lock that OnBattleStateChanged puts on the stick at a defeat or victory.
    mJoystickArea->SetEnabled(true);
}

void PanelGamePlay::OnAreaCleared(const AreaClearedEvent&) {
    mAreaView->OnAreaCompleted();
    mAreaView->Owner().SetActive(false);
    m_BossHPBar->Owner().SetActive(false);
    ActiveUI(false);
}

// The banner

void PanelGamePlay::ShowBanner(std::string text, std::string trigger) {
    // There is a single banner, so a new call overwrites the text and trigger of one still
    // playing. The trigger is kept as the sign that a banner is under way.
    m_TxtAnimation = std::move(trigger);
    mTwtMessage->Owner().SetActive(true);
    mTwtMessage->SetText(std::move(text));
    mTwtMessage->GetComponent<Animator>()->SetTrigger(m_TxtAnimation);
    mTwtMessage->GetComponent<AnimationEventsListener>()->callback.Set(Bind(this, &PanelGamePlay::OnBannerEvent));
}

void PanelGamePlay::OnBannerEvent(const std::string& name) {
    if (name != "end") return;
    mTwtMessage->Owner().SetActive(false);
    // Without this, OnEnable could take a finished banner for one that was cut short.
    m_TxtAnimation.clear();
}

// The hero

void PanelGamePlay::RefreshHearts() {
    if (!m_Hero) return;
    FillRow(m_LivesViews, *m_LivesContainer, m_Hero->GetMaxLives(), m_Hero->GetLives(), false);
    const int guard = m_Hero->Stats()->guard;
    // The broken part of the guard is shown dark: a guard of 3 with a guardBreak of 1 lights two
    // of three shields.
    FillRow(m_ShieldViews, *m_ShieldsContainer, guard, guard - m_Hero->record.guardBreak, true);
}

void PanelGamePlay::OnHeroStateChanged(int state) {
    const bool dying = state == GamePlay::PlayerState::DYING;
    // A change to any state but DYING lifts both locks, so a hero who comes back to life can be
    // steered and the game paused again.
    Lock(dying);
    m_LockAction = dying;
    RefreshHearts();
}

void PanelGamePlay::OnBattleStateChanged(const BattleStateChangedEvent& event) {
    mJoystickArea->SetEnabled(event.curState != BattleState::Defeat && event.curState != BattleState::Victory);
}

void PanelGamePlay::RefreshWeapon() {
    const Ref<GamePlay::AttackBase> attack = CurrentAttack();
    if (!attack) return;
    const MiscTimer& timer = attack->ReloadTimer();
    // The new weapon may already be in the middle of a reload, so its state is read from the
    // timer. A finished timer doesn't count, even if it still reports running.
    ApplyReload(timer.IsRunning() && !timer.IsFinished(), timer);
    RefreshMagazine();
}

void PanelGamePlay::RefreshMagazine() {
    if (const Ref<GamePlay::AttackBase> attack = CurrentAttack()) {
        mIwtMagazine->SetText(Format("{0}/{1}", attack->Magazine(), attack->MaxMagazine()));
    }
}

void PanelGamePlay::ApplyReload(bool reloading, const MiscTimer&) {
    // The flag is recorded even while the controls are hidden, so ActiveUI can bring the ring back
    // if the reload still runs by then.
    m_Reloading = reloading;
    mImgReloading->Owner().SetActive(reloading && activeUI);
    // Refreshing at once keeps the ring from showing the values of the last reload until the next
    // update.
    RefreshReloadRing();
}

void PanelGamePlay::RefreshReloadRing() {
    const Ref<GamePlay::AttackBase> attack = CurrentAttack();
    if (!m_Reloading || !attack) return;
    const MiscTimer& timer = attack->ReloadTimer();
    // The time is rounded to tenths: 1.26 seconds left become 12.6, then 13, and are shown as 1.3.
    mTxtReloadingTime->SetText(ToText(Math::Round(timer.RemainTime() * 10) / 10, "0.0"));
    // At 1.5 of 2 seconds the ring is three quarters full; a target of 0 counts as full and avoids
    // the division.
    mImgReloadingValue->SetFillAmount(timer.timeTarget > 0 ? timer.GetElapsedTime() / timer.timeTarget : 1);
}

void PanelGamePlay::RefreshSkills() {
    // All buttons go off first, so those beyond the hero's skills stay hidden: with four buttons
    // and two skills, the last two remain off. Skills beyond the number of buttons get none.
    for (const Ref<SkillActiveButton>& button : mSkillsActiveButton) button->Owner().SetActive(false);
    if (!m_Hero) return;
    const auto& skills = m_Hero->SkillsCtrls();
    for (int i = 0; i < std::min(skills.Count(), mSkillsActiveButton.Count()); ++i) {
        // Init comes before the button is shown, so the refresh that the button runs when enabled
        // already has its skill.
        mSkillsActiveButton[i]->Init(skills[i]);
        mSkillsActiveButton[i]->Owner().SetActive(true);
    }
}

void PanelGamePlay::OnHeroExpChanged(const HeroExpChangedEvent& event) {
    m_ProcessBarLevel->SetFillAmount(event.progress);
}

// Only the warning is shown here; the bar appears with the first health event that yields a ratio
// above 0.
void PanelGamePlay::OnBossSpawned(const BossSpawnedEvent&) {
    ShowBanner(LocalizationCommon::Get(LocalizationCommon::BOSS_IS_COMING), "Warning");
}

void PanelGamePlay::OnHeroLevelChanged(const HeroLevelChangedEvent&) {
    if (!m_Hero) return;
    // The record counts levels from 0, so a level of 0 is shown as 1.
    m_TxtLevel->SetText(LocalizationCommon::Get(LocalizationCommon::LEVEL_X, m_Hero->record.level + 1));
    m_MaxLevel->SetActive(m_Hero->IsMaxLevel());
}

void PanelGamePlay::OnBossHPChanged(const BossHPChangedEvent& event) {
    // A maximum of 0 is treated like a fallen boss. If one boss drops to 0 while another has 40 of
    // 100 left, the bar goes to 0.4 instead of vanishing.
    float ratio = event.maxHp > 0 ? event.hp / event.maxHp : 0;
    // Bosses can come in pairs: when one falls, the bar goes on with the one still standing.
    if (ratio <= 0) ratio = StandingBossHealth();
    m_BossHPBar->SetFillAmount(ratio);
    m_BossHPBar->Owner().SetActive(ratio > 0);
}

void PanelGamePlay::RefreshRescueCounter() {
    const Ref<GamePlay::Battle> battle = GamePlay::Battle::Instance();
    if (!battle || !battle->BattleStats()) return;
    const auto area = battle->BattleStats()->CurAreaStats();
    m_IwtRescueTarget->SetText(Format("{0}/{1}", area->chestCollected, area->chestDrop));
}

// Touches

void PanelGamePlay::OnUpdate() {
    if (m_Reloading) RefreshReloadRing();
    CheckSkillTap();
    RefreshPauseButton();
}

// A double tap, a tap beside another finger, or a right click fires the skill.
void PanelGamePlay::CheckSkillTap() {
    if (lockedSkills) return;
    // A finger and the left button are one pointer, so a tap is counted once.
    const bool secondary = Input::SecondaryDown();
    if (!Input::PointerDown() && !secondary) return;

    // Unscaled time keeps the double-tap window the same length when the game's time is slowed or
    // stopped.
    const float now = static_cast<float>(Time::UnscaledElapsed());
    // Taps at 10.0 and 10.2 seconds are 0.2 apart, so the second counts as 2 and fires; a tap at
    // 10.5 instead would start again at 1.
    m_TapCount = now - m_LastTap > kDoubleTapSeconds ? 1 : m_TapCount + 1;
    if (m_TapCount > 1 || Input::TouchCount() > 1 || secondary) {
        // Starting over at 0 makes a quick third tap count as 1, so three taps fire the skill once
        // and a fourth is needed for the next.
        m_TapCount = 0;
        if (const Ref<GamePlay::PlayerController> hero = GamePlay::Battle::Player()) hero->TriggerSkill();
    }
    m_LastTap = now;
}

// The tutorial's state is polled, and the button is touched only when it changes. With the
// controls hidden the new state is still stored, and ActiveUI sets the button when they return.
void PanelGamePlay::RefreshPauseButton() {
    const bool running = TutorialRunning();
    if (running == m_TutorialRunning) return;
    m_TutorialRunning = running;
    mBtnPause->Owner().SetActive(activeUI && !running);
}

void PanelGamePlay::BtnPause_Pressed() {
    if (m_LockAction) return;
    if (const Ref<GamePanel> root = GamePanel::Instance()) root->ShowPausePanel();
}

}  // namespace BW::UI
