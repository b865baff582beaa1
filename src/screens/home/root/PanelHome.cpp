/*
 * Runs the home screen: the header, five swipeable pages and the popups above them. OnCreate
 * claims the singleton and hands out the functions by which other screens open popups and toasts;
 * Init fills header and pages from the save; IEStart wires tabs and scrolling, waits for start-up,
 * then sets m_Ready and releases the queued panels. Tabs and pages are tied by index through
 * m_CurTap: a tab that turns on calls SwitchTab, which scrolls, and a new scroll index turns on
 * its tab. Events from the save refresh the level, locks, notices and check-in.
 */
#include "screens/home/root/PanelHome.h"

#include "battle/flow/BattleTutorials.h"
#include "battle/worldmap/WorldMap.h"
#include "battle/worldmap/WorldMapCamera.h"
#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/config/ConfigGroup.h"
#include "data/config/LeaderboardIds.h"
#include "data/config/RemoteConfig.h"
#include "data/config/StartUp.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/events/SkillEvents.h"
#include "data/events/TaskEvents.h"
#include "data/ids/IDs.h"
#include "data/progress/CustomizationGroup.h"
#include "data/progress/ProgressGroup.h"
#include "data/shop/ShopItemsGroup.h"
#include "data/skills/SkillsGroup.h"
#include "data/tasks/TasksGroup.h"
#include "engine/Runtime.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Singleton.h"
#include "framework/debug/Debug.h"
#include "framework/events/EventDispatcher.h"
#include "framework/time/TimeHelper.h"
#include "localization/LocalizationCommon.h"
#include "localization/LocalizationsManager.h"
#include "screens/home/areas/PanelAreaRewards.h"
#include "screens/home/campaign/ScreenCampaign.h"
#include "screens/home/customize/PanelCustomizeCharacter.h"
#include "screens/home/equipment/PanelSelectEquipment.h"
#include "screens/home/equipment/PopupPerk.h"
#include "screens/home/equipment/PopupRefineCurrencies.h"
#include "screens/home/equipment/ProgressionCalls.h"
#include "screens/home/equipment/ScreenEquipment.h"
#include "screens/home/header/BtnCustomCharacter.h"
#include "screens/home/header/CurrencyView.h"
#include "screens/home/leaderboard/PanelLeaderboard.h"
#include "screens/home/rewards/PanelCheckin.h"
#include "screens/home/rewards/PanelFreeReward.h"
#include "screens/home/rewards/PopupLimitedTimeChest.h"
#include "screens/home/rewards/PopupTimeChest.h"
#include "screens/home/settings/PanelSettings.h"
#include "screens/home/shop/PopupExchangeEnergy.h"
#include "screens/home/shop/ScreenShop.h"
#include "screens/home/shop/ShopCalls.h"
#include "screens/home/skills/PopupActiveSkill.h"
#include "screens/home/talents/PopupTalentStatistics.h"
#include "screens/home/talents/ScreenTalent.h"
#include "screens/home/tasks/ScreenTasks.h"
#include "screens/tutorials/TutorialsManager.h"
#include "services/analytics/QBackendAnalytics.h"
#include "services/analytics/QCrashReport.h"
#include "services/players/GameServices.h"
#include "services/store/StoreService.h"
#include "ui/adverts/AdsHelper.h"
#include "ui/popups/HomeCalls.h"
#include "ui/popups/PopupLevelUp.h"
#include "ui/popups/PopupLoading.h"
#include "ui/popups/PopupRepoints.h"
#include "ui/popups/PopupRewards.h"
#include "ui/popups/PopupTip.h"
#include "ui/scroll/HorizontalSnapScrollView.h"
#include "ui/widgets/CustomToggleTab.h"
#include "ui/widgets/ProgressBar.h"

namespace BW::UI {
namespace {

/// Seconds between looks at whether start-up is done.
constexpr float kStartUpPoll = 0.5f;

/// Seconds that the world map has to settle before queued popups may show.
constexpr float kWorldMapSettle = 1;

/// Progress scores up to this are not worth a leaderboard.
constexpr int kLeastReportedProgress = 10;

/// What a player of the second VIP tier holds from the moment it is granted.
constexpr int kVipStamina = 25;

// Dereferences the instance, so the save must exist before this is called; IEStaminaCountdown
// therefore waits for it first.
GameData& Save() {
    return *GameData::Instance();
}

// Asked afresh at each use, because a tutorial may start or end while the home screen is up.
bool TutorialRuns() {
    return GamePlay::BattleTutorials::Current().Running();
}

}  // namespace

REGISTER_COMPONENT(PanelHome);

void PanelHome::Describe(Fields<PanelHome>& fields) {
    fields.Base<PanelController>();
    fields.Add("m_Container", &PanelHome::m_Container);
    fields.Add("m_MessagesHUD", &PanelHome::m_MessagesHUD);
    fields.Add("m_ImgFadeLayer", &PanelHome::m_ImgFadeLayer);
    fields.Add("m_Header", &PanelHome::m_Header);
    fields.Add("m_GemView", &PanelHome::m_GemView);
    fields.Add("m_GoldView", &PanelHome::m_GoldView);
    fields.Add("m_StaminaView", &PanelHome::m_StaminaView);
    fields.Add("m_TxtStaminaCountdown", &PanelHome::m_TxtStaminaCountdown);
    fields.Add("m_ExpBar", &PanelHome::m_ExpBar);
    fields.Add("m_TxtLevel", &PanelHome::m_TxtLevel);
    fields.Add("m_BtnCustomCharacter", &PanelHome::m_BtnCustomCharacter);
    fields.Add("m_HorizontalSnapScrollView", &PanelHome::m_HorizontalSnapScrollView);
    fields.Add("m_ScreenCampaign", &PanelHome::m_ScreenCampaign);
    fields.Add("m_ScreenEquipment", &PanelHome::m_ScreenEquipment);
    fields.Add("m_ShopScreen", &PanelHome::m_ShopScreen);
    fields.Add("m_ScreenTalent", &PanelHome::m_ScreenTalent);
    fields.Add("m_ScreenTasks", &PanelHome::m_ScreenTasks);
    fields.Add("m_Footer", &PanelHome::m_Footer);
    fields.Add("m_TabShop", &PanelHome::m_TabShop);
    fields.Add("m_TabEquipment", &PanelHome::m_TabEquipment);
    fields.Add("m_TabCampaign", &PanelHome::m_TabCampaign);
    fields.Add("m_TabTalent", &PanelHome::m_TabTalent);
    fields.Add("m_TabTasks", &PanelHome::m_TabTasks);
    fields.Add("m_ShopBuzz", &PanelHome::m_ShopBuzz);
    fields.Add("m_EquipmentBuzz", &PanelHome::m_EquipmentBuzz);
    fields.Add("m_TalentBuzz", &PanelHome::m_TalentBuzz);
    fields.Add("m_TasksBuzz", &PanelHome::m_TasksBuzz);
    fields.Add("m_MessagePopup", &PanelHome::m_MessagePopup);
    fields.Add("m_PopupRewards", &PanelHome::m_PopupRewards);
    fields.Add("m_PopupRepoints", &PanelHome::m_PopupRepoints);
    fields.Add("m_PopupTip", &PanelHome::m_PopupTip);
    fields.Add("m_LoadingPopup", &PanelHome::m_LoadingPopup);
    fields.Add("m_PopupLoadingSimple", &PanelHome::m_PopupLoadingSimple);
    fields.Add("m_PopupLevelUp", &PanelHome::m_PopupLevelUp);
    fields.Add("m_PopupRate", &PanelHome::m_PopupRate);
    fields.Add("m_PanelSettings", &PanelHome::m_PanelSettings);
    fields.Add("m_PanelCustomCharacter", &PanelHome::m_PanelCustomCharacter);
    fields.Add("m_PanelLeaderboard", &PanelHome::m_PanelLeaderboard);
    fields.Add("m_PanelDebug", &PanelHome::m_PanelDebug);
    fields.Add("m_PanelSelectEquipment", &PanelHome::m_PanelSelectEquipment);
    fields.Add("m_PopupPerk", &PanelHome::m_PopupPerk);
    fields.Add("m_PopupRefineCurrencies", &PanelHome::m_PopupRefineCurrencies);
    fields.Add("m_PopupActiveSkill", &PanelHome::m_PopupActiveSkill);
    fields.Add("m_PopupTalentStatistics", &PanelHome::m_PopupTalentStatistics);
    fields.Add("m_Dim", &PanelHome::m_Dim);
    fields.Add("m_PanelCheckin", &PanelHome::m_PanelCheckin);
    fields.Add("m_PanelAreaRewards", &PanelHome::m_PanelAreaRewards);
    fields.Add("m_PopupExchangeEnergy", &PanelHome::m_PopupExchangeEnergy);
    fields.Add("m_PanelFreeRewards", &PanelHome::m_PanelFreeRewards);
    fields.Add("m_PopupTimeChest", &PanelHome::m_PopupTimeChest);
    fields.Add("m_PopupLimitedTimeChest", &PanelHome::m_PopupLimitedTimeChest);
}

Ref<PanelHome> PanelHome::Instance() {
    return Singleton<PanelHome>::GetOrFind();
}

void PanelHome::OnCreate() {
    PanelController::OnCreate();
    // A second home panel fails the claim and leaves here, before it can replace the functions
    // that the first one has handed out.
    if (!Singleton<PanelHome>::Claim(*this)) return;
    SupplyCalls();
    HomeScreens::Supply(*this);
}

// Fills the function slots through which pages and popups reach the home root without depending on
// its class. The callables go through Bind with this panel as owner, which ties them to its
// lifetime, so a callback kept by another screen does not run on a panel that is gone.
void PanelHome::SupplyCalls() {
    HomeCalls& calls = HomeCalls::Get();
    calls.showWarningToast = Bind(this, [this](std::string message) { ShowWarningToastMessage(std::move(message)); });
    calls.launchReview = Bind(this, [this] { LaunchReviewObject(); });

    ProgressionCalls& progression = ProgressionCalls::Get();
    progression.showToast = Bind(this, [this](std::string message) { ShowToastMessage(std::move(message)); });
    progression.showMessageBubble = Bind(this, [this](Ref<RectTransform> target, std::string message, Vec2 size) {
        ShowMessageBubble(target, std::move(message), size);
    });
    progression.showMessagePopup =
        Bind(this, [this](Shared<MessagePopup::Message> message) { ShowMessagePopup(std::move(message)); });
    progression.showSpentCurrencyPopup =
        Bind(this, [this](int currency, int cost, Shared<MessagePopup::Message> message) {
            ShowSpentCurrencyPopup(currency, cost, std::move(message));
        });
    progression.showPopupRewards = Bind(this, [this](RewardList rewards) { ShowPopupRewards(std::move(rewards)); });
    progression.showSelectEquipmentPanel =
        Bind(this, [this](Shared<EquipmentItemData> item) { ShowSelectEquipmentPanel(std::move(item)); });
    progression.showPopupPerk = Bind(this, [this](Shared<EquipmentItemData> item, Shared<WeaponPerkDefinition> perk) {
        ShowPopupPerk(std::move(item), std::move(perk));
    });
    progression.showPopupRefineCurrencies = Bind(this, [this] { ShowPopupRefineCurrencies(); });
    progression.showPopupActiveSkill = Bind(this, [this](Ref<ActiveSkillData> skill) { ShowPopupActiveSkill(skill); });
    progression.showPopupTalentStatistics = Bind(this, [this] { ShowPopupTalentStatistics(); });
    progression.homeRect = GetComponent<RectTransform>();

    // The shop reuses two of the functions assigned above, so this block has to follow the
    // progression block; placed before it, it would copy slots that are not filled yet.
    ShopCalls& shop = ShopCalls::Get();
    shop.showPopupRewards = progression.showPopupRewards;
    shop.showMessageBubble = progression.showMessageBubble;
    shop.showPopupTimeChest = Bind(this, [this](Shared<TimeGiftData> chest) { ShowPopupTimeChest(std::move(chest)); });
}

void PanelHome::OnEnable() {
    // The world map's camera may be absent. When it is there, it gets a way to fade the home
    // screen's cover without knowing this panel.
    if (const Ref<WorldMapCamera> camera = WorldMapCamera::Instance()) {
        camera->fadeOutCover = Bind(this, [this](float seconds) { FadeOut(seconds, true); });
    }
    EventDispatcher::AddListener<PlayerLevelChangedEvent>(this, &PanelHome::OnPlayerLevelChanged);
    EventDispatcher::AddListener<PlayerExpChangedEvent>(this, &PanelHome::OnPlayerExpChanged);
    // The talent, daily task and achievement events share one handler template, registered once
    // for each event type.
    EventDispatcher::AddListener<TalentAppointedEvent>(this, &PanelHome::OnNoticeChanged<TalentAppointedEvent>);
    EventDispatcher::AddListener<NotifyClaimableDailyTaskEvent>(
        this, &PanelHome::OnNoticeChanged<NotifyClaimableDailyTaskEvent>);
    EventDispatcher::AddListener<NotifyClaimableAchievementEvent>(
        this, &PanelHome::OnNoticeChanged<NotifyClaimableAchievementEvent>);
    EventDispatcher::AddListener<VipActivatedEvent>(this, &PanelHome::OnVipActivated);
    LocalizationsManager::OnLanguageChanged().Add(this, &PanelHome::OnLanguageChanged);
    // Started on each enable, because the routine ends by itself once there is nothing left to
    // count.
    StartRoutine(IEStaminaCountdown());
}

// Mirrors OnEnable: a listener added there has to be removed here with the same handler, or the
// next enable would register it twice. Listeners added in IEStart stay until OnDestroy, so those
// events also arrive while the panel is disabled.
void PanelHome::OnDisable() {
    PanelController::OnDisable();
    EventDispatcher::RemoveListener<PlayerLevelChangedEvent>(this, &PanelHome::OnPlayerLevelChanged);
    EventDispatcher::RemoveListener<PlayerExpChangedEvent>(this, &PanelHome::OnPlayerExpChanged);
    EventDispatcher::RemoveListener<TalentAppointedEvent>(this, &PanelHome::OnNoticeChanged<TalentAppointedEvent>);
    EventDispatcher::RemoveListener<NotifyClaimableDailyTaskEvent>(
        this, &PanelHome::OnNoticeChanged<NotifyClaimableDailyTaskEvent>);
    EventDispatcher::RemoveListener<NotifyClaimableAchievementEvent>(
        this, &PanelHome::OnNoticeChanged<NotifyClaimableAchievementEvent>);
    EventDispatcher::RemoveListener<VipActivatedEvent>(this, &PanelHome::OnVipActivated);
    LocalizationsManager::OnLanguageChanged().Remove(this, &PanelHome::OnLanguageChanged);
}

// Undoes the wiring of IEStart. The scroll view, the campaign page and the tutorials manager may
// already be gone when the scene is torn down, so each is tested before its events are touched.
void PanelHome::OnDestroy() {
    if (m_HorizontalSnapScrollView) {
        m_HorizontalSnapScrollView->onIndexChanged.RemoveAll(this);
        m_HorizontalSnapScrollView->onScrollStart.RemoveAll(this);
    }
    if (m_ScreenCampaign) m_ScreenCampaign->onStateChanged.RemoveAll(this);
    EventDispatcher::RemoveListener<NewDayCheckinEvent>(this, &PanelHome::OnNewDay);
    EventDispatcher::RemoveListener<CharacterModelChanged>(this, &PanelHome::OnCharacterModelChanged);
    if (const Ref<TutorialsManager> tutorials = TutorialsManager::Instance())
        tutorials->onTutorialCompleted.RemoveAll(this);
    AdsHelper::HideBanner();
}

void PanelHome::OnAppPause(bool paused) {
    // Acts only when the app comes back, and only after Init, because the calls below need the
    // save and the notice marks to be ready.
    if (paused || !m_Initialized) return;
    // Cleared before Checkin, as in OnNewDay, so that a check-in made before the pause does not
    // count for this return.
    m_CheckedIn = false;
    Checkin();
    CheckBuzzs();
}

// The position in this list is the tab's index everywhere: SwitchTab casts the enum to it, and the
// scroll view's items are addressed by the same number. The campaign tab sits at 2, so
// Tab::Campaign must be 2 and the campaign page the third scroll item. A new tab has to be added
// at the same place in all three.
List<Ref<CustomToggleTab>> PanelHome::Tabs() const {
    return {m_TabShop, m_TabEquipment, m_TabCampaign, m_TabTalent, m_TabTasks};
}

Routine PanelHome::IEStart() {
    const List<Ref<CustomToggleTab>> tabs = Tabs();
    for (int i = 0; i < tabs.Count(); ++i) {
        // The index is captured by value, as the loop variable is gone when the tab is pressed.
        // Only turning on counts: the tab left behind turns off in the same change and must not
        // start a switch.
        tabs[i]->onValueChanged.Add(this, [this, i](bool on) {
            if (on) SwitchTab(static_cast<Tab>(i), false);
        });
    }
    m_HorizontalSnapScrollView->onIndexChanged.Add(this, &PanelHome::OnScrollIndex_Changed);
    m_HorizontalSnapScrollView->onScrollStart.Add(this, &PanelHome::OnScrollStart);
    m_ScreenCampaign->onStateChanged.Add(this, &PanelHome::ScreenCampaignStateChanged);

    for (const Ref<MainMenuScrollItem>& page : m_HorizontalSnapScrollView->Items()) page->Owner().SetActive(true);
    m_ImgFadeLayer->Owner().SetActive(false);
    ShowScreenCampaign(true);

    EventDispatcher::AddListener<NewDayCheckinEvent>(this, &PanelHome::OnNewDay);
    EventDispatcher::AddListener<CharacterModelChanged>(this, &PanelHome::OnCharacterModelChanged);
    // The tutorials manager may be missing; then there is no completion to listen for.
    if (const Ref<TutorialsManager> tutorials = TutorialsManager::Instance()) {
        tutorials->onTutorialCompleted.Add(this, &PanelHome::OnTutorialCompleted);
    }

    co_await NextFrame();
    ShowScreenCampaign(true);

    while (!StartUp::IsDone()) co_await Seconds(kStartUpPoll);

    // Waiting for the banner must not hold up the rest, so it waits apart.
    if (RemoteConfig::EnableBannerHome() && !TutorialRuns()) {
        StartRoutine(IEShowBanner());
    } else {
        // Hides a banner that may still be up from earlier, so that none shows during a tutorial
        // or when the configuration turns it off.
        AdsHelper::HideBanner();
    }

    // Activated before the wait below, so that the map spends the settling time running.
    if (const Ref<WorldMap> world = WorldMap::Instance()) world->Owner().SetActive(true);
    co_await Seconds(kWorldMapSettle);

    if (GameServices::IsInitialized()) {
        const int progress = Save().MapsGroup().GetProgressScore();
        // The limit itself is not reported: a progress of 10 is skipped and 11 is sent.
        if (progress > kLeastReportedProgress) GameServices::ReportScore(progress, LeaderboardIds::kCampaignProgress);
        CustomizationGroup& customization = Save().CustomizationGroup();
        // Only an empty name is filled from the signed-in user, so a name already in the save is
        // kept.
        if (customization.PlayerName().empty()) customization.SetPlayerName(GameServices::LocalUser()->userName);
    }

    // Set only after start-up and the settling time are over. The notice marks are refreshed next,
    // then the queued panels are released, and the check-in comes last.
    m_Ready = true;
    CheckBuzzs();
    PushQueuedPanels(true);
    Checkin();
}

Routine PanelHome::IEShowBanner() {
    co_await Until(AdsHelper::IsBannerReady);
    AdsHelper::DisplayBanner();
}

// Can be run again on a panel already filled: the container is pushed only onto an empty stack,
// and the avatar button drops its old listener before it gets a new one. The save must be loaded,
// since header, locks and pages are all read from it.
void PanelHome::Init() {
    if (StackCount() == 0) PushPanelToTop(m_Container);
    // Both check-ins come before the pages are filled, so that the pages read the save as the
    // check-ins leave it.
    Save().ProgressGroup().Checkin();
    Save().ShopItemsGroup().CheckIn();

    // The order here matters only for filling and differs from that of Tabs, so do not use this
    // list for indexes. Pages that are not set are skipped.
    const List<Ref<MainMenuScrollItem>> pages{m_ScreenCampaign, m_ScreenEquipment, m_ShopScreen, m_ScreenTalent,
                                              m_ScreenTasks};
    for (const Ref<MainMenuScrollItem>& page : pages) {
        if (page) page->Init();
    }

    m_GemView->Init(IDs::CURRENCY_V_COIN);
    m_GoldView->Init(IDs::CURRENCY_G_COIN);
    m_StaminaView->Init(IDs::CURRENCY_STAMINA);
    RefreshLevelInfo();
    CheckNewLevelRewards();

    RefreshTabLocks();
    for (const Ref<CustomToggleTab>& tab : Tabs()) {
        // Assigned, not added, so a repeated Init replaces the handler and a press on a locked tab
        // still gives one toast.
        tab->OnClickOnLock = Bind(
            this, [this] { ShowWarningToastMessage(LocalizationCommon::Get(LocalizationCommon::FEATURE_NOT_YET)); });
    }

    // Without this, each further Init would add a listener and one press would open the character
    // panel several times.
    m_BtnCustomCharacter->onClick().RemoveAll(this);
    m_BtnCustomCharacter->onClick().Add(this, [this] { ShowPanelCustomCharacter(false); });
    RefreshAvatar();

    CheckBuzzs();
    CheckNoticeTimeChests();
    // From here on a return from pause may check in and refresh the marks; before it, OnAppPause
    // does nothing.
    m_Initialized = true;
    QCrashReport::SetCustomKey("scene", Scenes::ActiveName());
}

// Asks each feature's own group whether it is unlocked. Run by Init and again on each level
// change, so a feature opened by a new level becomes usable without a reload. The campaign is
// always open, as it is the page that the home screen starts on.
void PanelHome::RefreshTabLocks() {
    const GameData& save = Save();
    m_TabTasks->isLocked = !save.TasksGroup().IsUnlocked();
    m_TabShop->isLocked = !save.ShopItemsGroup().IsUnlocked();
    m_TabEquipment->isLocked = !save.EquipmentsGroupV2().IsUnlocked();
    m_TabTalent->isLocked = !save.SkillsGroup().IsTalentUnlocked();
    m_TabCampaign->isLocked = false;
}

void PanelHome::RefreshAvatar() {
    const int head = Save().CustomizationGroup().HeadId();
    // A saved head of 0 is drawn as head 1, without changing the save; other ids pass through, so
    // 3 stays 3.
    m_BtnCustomCharacter->Init(head == 0 ? 1 : head);
}

// Level and bar are read from the save, not from an event's data, so it can be called at any time
// once the save is loaded. The label is localized text, which is why a language change calls it
// too.
void PanelHome::RefreshLevelInfo() {
    const ProgressGroup& progress = Save().ProgressGroup();
    m_ExpBar->SetFillAmount(progress.GetLevelUpProgress());
    m_TxtLevel->SetText(LocalizationCommon::Get(LocalizationCommon::LV_X, progress.PlayerLevel()));
}

// Recomputes the four marks from the save instead of switching single ones on and off, so it is
// harmless to call it more often than needed. The campaign tab has no mark.
void PanelHome::CheckBuzzs() {
    const GameData& save = Save();
    m_ShopBuzz->SetActive(save.ShopItemsGroup().HasNotification());
    m_EquipmentBuzz->SetActive(save.EquipmentsGroupV2().HasNotification());
    m_TalentBuzz->SetActive(save.SkillsGroup().HasTalentNotification());
    m_TasksBuzz->SetActive(save.TasksGroup().HasNotification());
}

// Pages

void PanelHome::SwitchTab(Tab tab, bool force) {
    // This test ends the round trip between tab and page. SetIsOn below raises the tab's change
    // event, whose listener calls SwitchTab again with the same tab and without force; that second
    // call returns here. It works only because m_CurTap is assigned before SetIsOn. A forced call
    // from outside still stops after one round, since the listener passes false.
    if (tab == m_CurTap && !force) return;
    m_CurTap = tab;
    // None is only recorded: it has no entry in Tabs and no page to scroll to.
    if (tab == Tab::None) return;
    Tabs()[static_cast<int>(tab)]->SetIsOn(true);
    // Also runs when the switch came from a swipe; the target is then the page that the view is
    // already on.
    MoveToPage(tab, false);
}

void PanelHome::MoveToPage(Tab tab, bool immediately) {
    m_HorizontalSnapScrollView->MoveToItem(static_cast<int>(tab), immediately);
}

void PanelHome::OnScrollIndex_Changed(int index) {
    // After a swipe the index differs from the current tab, so the matching tab is turned on and
    // its listener updates m_CurTap. Swiping from the campaign at 2 to index 3 turns on the talent
    // tab. After a tab press the two are already equal and nothing happens. An index outside the
    // tabs, such as -1, is ignored.
    if (index != static_cast<int>(m_CurTap) && index >= 0 && index < Tabs().Count()) Tabs()[index]->SetIsOn(true);
    // Tested after the tab change above, so m_CurTap is the page arrived at. Panels queued while
    // the player was on another page are released on arrival at the campaign.
    if (m_CurTap == Tab::Campaign) PushQueuedPanels(true);
}

void PanelHome::OnScrollStart() {
    // A snap raises this too, after the focus has moved, so a tab press also fills its page.
    const List<Ref<MainMenuScrollItem>>& pages = m_HorizontalSnapScrollView->Items();
    const int focused = m_HorizontalSnapScrollView->FocusedItemIndex();
    // The view may have no valid focus, so the index is checked before it is used.
    if (pages.HasIndex(focused)) pages[focused]->Stage();
}

// The world map is switched on and off together with the campaign page, so it does not run behind
// the other pages.
void PanelHome::ScreenCampaignStateChanged(bool show) {
    if (const Ref<WorldMap> world = WorldMap::Instance()) world->Owner().SetActive(show);
}

void PanelHome::OnUpdate() {
    const bool moving = m_HorizontalSnapScrollView->IsDragging() || m_HorizontalSnapScrollView->IsSnapping();
    // Tabs ignore presses while the pages move, so that a press cannot start a second scroll in
    // the middle of the first. They are set on each update, so they come back as soon as the
    // movement ends.
    for (const Ref<CustomToggleTab>& tab : Tabs()) tab->SetInteractable(!moving);
    // The back key is ignored during a tutorial, where it could close what the lesson needs, and
    // while the fade cover is up.
    if (Input::BackPressed() && !TutorialRuns() && !m_ImgFadeLayer->Owner().IsActive()) OnBackKey();
}

void PanelHome::OnBackKey() {
    const Ref<PanelController> top = TopPanel();
    // True when there is nothing left to close: the container is on top, holds one panel, and that
    // panel has nothing open on it. The count is tested before TopPanel is dereferenced, so the
    // order of the conditions matters. With the leaderboard pushed onto the container as a second
    // panel the count is 2, and Back runs instead of the quit question.
    const bool onePopup = top == m_Container && m_Container->StackCount() == 1 && !m_Container->TopPanel()->TopPanel();
    onePopup ? ShowQuitQuestion() : Back();
}

void PanelHome::ShowQuitQuestion() {
    auto message = MakeShared<MessagePopup::Message>();
    message->content = LocalizationCommon::Get(LocalizationCommon::QUIT_QUESTION);
    // Quitting sits on the "no" side and staying on the "yes" side. Keep each action together with
    // its label when changing either.
    message->noAction = [] { Runtime::RequestQuit(); };
    message->noActionLabel = LocalizationCommon::Get(LocalizationCommon::QUIT);
    // Staying needs no work, so the action is an empty function.
    message->yesAction = [] {};
    message->yesActionLabel = LocalizationCommon::Get(LocalizationCommon::BACK);
    ShowMessagePopup(message);
}

// Events

void PanelHome::OnLanguageChanged() {
    // Texts set from code keep the old language until they are set again, so the level label and
    // the pages below are refreshed by hand.
    RefreshLevelInfo();
    if (m_ScreenEquipment) m_ScreenEquipment->Init();
    if (m_ScreenTasks) m_ScreenTasks->Init();
    // The shop goes through Stage, the call that also fills a page when a scroll starts, and not
    // through Init like the two pages above.
    if (m_ShopScreen) m_ShopScreen->Stage();
}

// A new level can unlock features, so the locks are read again along with the label, and the
// check-in is tried once more.
void PanelHome::OnPlayerLevelChanged(const PlayerLevelChangedEvent&) {
    RefreshLevelInfo();
    RefreshTabLocks();
    Checkin();
}

void PanelHome::OnVipActivated(const VipActivatedEvent& event) {
    m_StaminaView->Init(IDs::CURRENCY_STAMINA);
    // Tier 1 only refreshes the stamina view. From tier 2 on, stamina is also set to 25; the
    // amount replaces the old one and is not added to it.
    if (event.vip >= 2) Save().CurrenciesGroup().SetStamina(kVipStamina);
}

// The listener is added in IEStart and removed in OnDestroy, so a new day is noticed even while
// the panel is disabled.
void PanelHome::OnNewDay(const NewDayCheckinEvent&) {
    m_CheckedIn = false;
    Checkin();
}

Routine PanelHome::IEStaminaCountdown() {
    m_TxtStaminaCountdown->Owner().SetActive(false);
    // The panel may be enabled before the save has loaded. Save() dereferences the instance, so
    // this wait has to come before the loop.
    co_await Until([] { return GameData::Instance() && GameData::Instance()->Initialized(); });
    while (true) {
        // The wait comes first, so the label stays hidden for about a second after enabling, even
        // when stamina is regenerating.
        co_await Seconds(1);
        const std::int64_t seconds = Save().CurrenciesGroup().StaminaRegenCountdown();
        // Nothing is left to regenerate: the label is hidden and the routine ends. It has to be
        // started again to show a later countdown, as OnEnable does.
        if (seconds <= 0) {
            m_TxtStaminaCountdown->Owner().SetActive(false);
            co_return;
        }
        m_TxtStaminaCountdown->Owner().SetActive(true);
        m_TxtStaminaCountdown->SetText(TimeHelper::FormatHHMMss(static_cast<double>(seconds), true));
    }
}

// The review

Routine PanelHome::IELaunchReview() {
    // The review takes two requests in turn: the first yields a ticket, the second uses it to show
    // the prompt. A fault in either one ends in the same fallback, the store page.
    StoreService& store = StoreService::Get();
    bool succeeded = false;
    const Shared<Task<ReviewTicket>> request = store.RequestReviewFlow();
    // The shared task is captured by value, so it stays alive for as long as the wait needs it.
    co_await Until([request] { return request->isCompleted; });
    std::string fault = request->fault;
    // The ticket is used only when the first request reported no fault. Otherwise the launch is
    // skipped and the request's own fault is the one logged below.
    if (fault.empty()) {
        const Shared<TaskState> launch = store.LaunchReviewFlow(request->result);
        co_await Until([launch] { return launch->isCompleted; });
        fault = launch->fault;
        // The one place where success is set, so a failed request or a failed launch both leave it
        // false.
        succeeded = fault.empty();
    }
    if (!succeeded) {
        StoreService::OpenStorePage();
        QBackendAnalytics::LogEvent("show_review_failed");
        Debug::LogError(fault);
    }
    // The prompt is never offered again, whatever came of it; but success is reported only for a success.
    Save().ConfigGroup().Rated().SetValue(true);
    if (succeeded) QBackendAnalytics::LogEvent("show_review_successed");
}

// Leaderboards

void PanelHome::OpenLeaderboard(BattleMode mode, int mapId, bool hard) {
    // Signing in may take long enough for the player to leave; then the push finds no root and nothing opens. A
    // lesson may have begun meanwhile, and the board would cover the one control that its spotlight leaves free.
    const Function<Ref<PanelLeaderboard>()> push = Bind(this, [this]() -> Ref<PanelLeaderboard> {
        // Tested inside the callback, at the moment of the push, because a lesson may begin after
        // the call to OpenLeaderboard. A running lesson gives null and no board, unless it is only
        // about to teach; then the push goes ahead.
        const Ref<TutorialsManager> lessons = TutorialsManager::Instance();
        if (lessons && lessons->Running() && !lessons->IsAboutToTeach()) return nullptr;
        // Pushed onto the container and not onto the home root, so OnBackKey counts it there and
        // the back key closes it.
        return m_Container->PushPanelToTop(m_PanelLeaderboard);
    });
    // Open receives the push as a function and not an opened panel, so the board is created only
    // once it is ready to be shown.
    PanelLeaderboard::Open(push, mode, mapId, hard);
}

}  // namespace BW::UI
