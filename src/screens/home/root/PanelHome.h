#pragma once

#include "data/economy/RewardInfo.h"
#include "data/economy/TimeGiftData.h"
#include "data/events/ProgressEvents.h"
#include "data/ids/BattleMode.h"
#include "screens/tutorials/home/HomeScreens.h"
#include "ui/messages/MessagesHUD.h"
#include "ui/popups/MessagePopup.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Orvik::Components {
class CustomToggleTab;
class HorizontalSnapScrollView;
class MainMenuScrollItem;
class ProgressBar;
}  // namespace Orvik::Components

namespace BW::Data {
class ActiveSkillData;
struct EquipmentItemData;
struct WeaponPerkDefinition;
}  // namespace BW::Data

namespace BW::UI {

class BtnCustomCharacter;
class CurrencyView;
class PanelAreaRewards;
class PanelCheckin;
class PanelFreeReward;
class PanelLeaderboard;
class PanelSettings;
class PopupExchangeEnergy;
class PopupLevelUp;
class PopupLimitedTimeChest;
class PopupTimeChest;
class PopupLoading;
class PopupRepoints;
class PopupRewards;
class PopupTip;
class PanelCustomizeCharacter;
class PanelSelectEquipment;
class PopupActiveSkill;
class PopupPerk;
class PopupRefineCurrencies;
class PopupTalentStatistics;
class ScreenCampaign;
class ScreenEquipment;
class ScreenShop;
class ScreenTalent;
class ScreenTasks;

/// The root of the home scene: the header, five pages with their tabs, and a container that takes every popup.
/// Popups that come by themselves wait in a queue until they would cover nothing.
class PanelHome final : public PanelController, public HomeScreens {
public:
    /// Also the index of its page.
    enum class Tab { None = -1, Shop, Equipment, Campaign, Talent, Tasks };

    /// What a locked feature says in English; its toast says it in the player's language (`FEATURE_NOT_YET`).
    static constexpr const char* INACCESSIBLE_FEATURE = "This feature is not accessible yet!";

    static void Describe(Fields<PanelHome>& fields);

    /// Empty outside the home scene.
    static Ref<PanelHome> Instance();

    /// Once, when start-up is done.
    void Init() override;

    // Pages

    void SwitchTab(Tab tab, bool force = false);
    void ShowScreenShop() { MoveToPage(Tab::Shop, false); }
    void ShowScreenEquipment() { MoveToPage(Tab::Equipment, false); }
    void ShowScreenCampaign(bool immediately) { MoveToPage(Tab::Campaign, immediately); }
    void ShowScreenTalent() { MoveToPage(Tab::Talent, false); }
    void ShowScreenTasks() { MoveToPage(Tab::Tasks, false); }

    Ref<ScreenCampaign> GetScreenCampaign() const { return m_ScreenCampaign; }
    Ref<ScreenEquipment> GetScreenEquipment() const { return m_ScreenEquipment; }
    Ref<ScreenTalent> GetScreenTalent() const { return m_ScreenTalent; }
    Ref<PopupPerk> GetPerkPopup() const { return m_PopupPerk; }
    Ref<PanelSelectEquipment> GetPanelSelectEquipment() const { return m_PanelSelectEquipment; }
    Ref<PopupActiveSkill> GetPopupActiveSkill() const { return m_PopupActiveSkill; }
    Ref<PanelAreaRewards> GetPanelAreaRewards() const { return m_PanelAreaRewards; }
    Tab CurrentTab() const { return m_CurTap; }
    /// A window or popup stands over the pages.
    bool IsWindowOpen() const;
    bool Ready() const { return m_Ready; }
    int QueuedCount() const { return m_PanelQueued.Count(); }
    Ref<CustomToggleTab> TabEquipment() const { return m_TabEquipment; }
    Ref<CustomToggleTab> TabCampaign() const { return m_TabCampaign; }
    Ref<CustomToggleTab> TabTalent() const { return m_TabTalent; }
    Ref<HorizontalSnapScrollView> SnapScrollView() const { return m_HorizontalSnapScrollView; }

    /// Refreshes the tabs' notification dots.
    void CheckBuzzs();
    void RefreshLevelInfo();

    /// Runs the world map only while it can be seen.
    void ShowWorldMap();

    // The queue (PanelHomePopups.cpp, as are the popups)

    bool HasNoPanelOnTop() const;

    // What the home lessons point at (PanelHomeLessons.cpp)

    bool IsFreeOfPopups() const override;
    Ref<CustomToggleTab> TabOf(Page page) const override;
    Ref<MainMenuScrollItem> PageOf(Page page) const override;
    bool IsSnapping() const override;
    Ref<Button> PlayButton() const override;
    Ref<RectTransform> AreaRewardsButton() const override;
    bool IsAreaRewardsDisplayed() const override;
    Ref<RectTransform> WeaponCardUpgradeButton(const EquipmentItemData& weapon) const override;
    bool IsWeaponDetailDisplayed() const override;
    Ref<Button> WeaponDetailUpgradeButton() const override;
    Ref<CustomToggleTab> PowersTab() const override;
    bool HasActiveSkillView(int skill) const override;
    Ref<RectTransform> ActiveSkillUnlockButton(int skill) const override;
    Ref<RectTransform> ActiveSkillUpgradeButton(int skill) const override;
    bool IsActiveSkillPopupDisplayed() const override;
    int ActiveSkillPopupUpgradeCost() const override;
    Ref<RectTransform> ActiveSkillPopupUpgradeButton() const override;
    Ref<RectTransform> UnlockedTalentRow() const override;
    bool IsTalentInfoActive() const override;

    /// Shows the popup now if it may, and otherwise when its turn comes. Either way the field then holds an instance.
    /// With `campaignScreen` it also waits for that page.
    template <class T>
    void AddPanelToQueue(Ref<T>& panel, bool campaignScreen) {
        Enqueue(*m_Container->CreatePanel(panel), campaignScreen);
    }

    /// Shows the first one that waits, if it may.
    void PushQueuedPanels(bool campaignScreen);

    /// Offers today's check-in reward, once.
    void Checkin();

    /// Claims and shows the rewards of each new level in turn.
    void CheckNewLevelRewards();
    void OnLevelUpWillHide() { m_LevelUpLeaving = true; }

    /// Offers the chest that was won while the queue was full, on the campaign page.
    void CheckNoticeTimeChests();

    // Popups

    Ref<MessagePopup> ShowMessagePopup(Shared<MessagePopup::Message> message);
    Ref<PopupRewards> ShowPopupRewards(RewardList rewards);
    void ShowSpentCurrencyPopup(int currency, int cost, Shared<MessagePopup::Message> message);
    void ShowPopupTip(std::string title, std::string message, Action<bool> callback);
    Ref<PopupLoading> ShowPanelLoading();
    void ShowPopupLoadingSimple();
    void ShowPopupLevelUp(int level, RewardList rewards);
    void ShowPopupRate();
    void ShowPanelCheckin();
    void ShowSettingsPanel();
    void ShowAreaRewards(bool hardMode);
    void ShowPopupTimeChest(Shared<TimeGiftData> data);
    void ShowPopupExchangeEnergy();
    void ShowPanelFreeRewards();
    void ShowPanelCustomCharacter(bool free);
    void ShowDebugPanel();
    void ShowSelectEquipmentPanel(Shared<EquipmentItemData> item);
    void ShowPopupPerk(Shared<EquipmentItemData> equipment, Shared<WeaponPerkDefinition> perk);
    void ShowPopupRefineCurrencies();
    void ShowPopupActiveSkill(Ref<ActiveSkillData> skill);
    void ShowPopupTalentStatistics();

    // These sign the player in first.
    void ShowPanelLeaderboard(int mapId, bool hard) { OpenLeaderboard(BattleMode::Campaign, mapId, hard); }
    void ShowPanelLeaderboardProgress() { OpenLeaderboard(BattleMode::Campaign, 0, false); }
    void ShowPanelLeaderboardEndless() { OpenLeaderboard(BattleMode::Endless, 0, false); }
    void ShowLeaderboardBossRush() { OpenLeaderboard(BattleMode::BossRush, 0, false); }

    /// Asks the store for its review flow, or else opens the game's page there.
    void LaunchReviewObject() { StartRoutine(IELaunchReview()); }

    // Messages and the fade layer (PanelHomeMessages.cpp)

    Ref<MessagesHUD> GetMessagesHUD() const { return m_MessagesHUD; }
    void ShowToastMessage(std::string message);
    void ShowWarningToastMessage(std::string message);
    Ref<SceneObject> ShowMessageBubble(Ref<RectTransform> target, const MessagesHUD::Bubble& bubble);
    Ref<SceneObject> ShowWarningBubble(Ref<RectTransform> target, const MessagesHUD::Bubble& bubble);
    Ref<SceneObject> ShowMessageBubble(Ref<RectTransform> target, std::string message, Vec2 size);
    Ref<SceneObject> ShowWarningBubble(Ref<RectTransform> target, std::string message, Vec2 size);
    Ref<MessageWithPointer> ShowNotificationBoard(const MessagesHUD::Notification& notification);
    Ref<MessageWithPointer> ShowNotificationBoard(Ref<RectTransform> target, std::string message,
                                                  PointerAlignment alignment, Vec2 size);
    void HideNotificationBoard(int id) { m_MessagesHUD->HideNotification(id); }

    // From clear to white, and from black to clear, in seconds.
    Ref<Image> FadeIn(float duration, bool autoDeactivate, Action<> onComplete = {});
    Ref<Image> FadeOut(float duration, bool autoDeactivate, Action<> onComplete = {});

    void OnAnyChildHide(PanelController& panel) override;
    void OnAnyChildShow(PanelController& panel) override;

    Event<PanelController&> onAnyChildHide;
    Event<PanelController&> onAnyChildShow;

private:
    void OnCreate() override;
    void SupplyCalls();
    void OnEnable() override;
    void OnStart() override { StartRoutine(IEStart()); }
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

    Routine IEStart();
    Routine IEShowBanner();
    Routine IEStaminaCountdown();
    Routine IELaunchReview();

    /// Left to right.
    List<Ref<CustomToggleTab>> Tabs() const;
    void MoveToPage(Tab tab, bool immediately);
    bool IsOnCampaign() const { return m_CurTap == Tab::Campaign || m_CurTap == Tab::None; }
    void RefreshTabLocks();
    void RefreshAvatar();

    bool MayShowQueued(bool campaignScreen) const;
    void Enqueue(PanelController& panel, bool campaignScreen);
    void OpenLeaderboard(BattleMode mode, int mapId, bool hard);
    void OnBackKey();
    void ShowQuitQuestion();

    /// Fits the back button, the header, the footer and the world map to the panel in front.
    void OnFrontPanelChanged();
    void PlaceBackButton();
    void PlaceDim();

    MessagesHUD& MessagesInFront();
    Ref<Image> Fade(Color from, Color to, float duration, bool autoDeactivate, Action<> onComplete);

    void OnScrollIndex_Changed(int index);
    void OnScrollStart();
    void ScreenCampaignStateChanged(bool show);
    void OnTutorialCompleted(TutorialId) { PushQueuedPanels(true); }
    void OnNewDay(const NewDayCheckinEvent&);
    void OnCharacterModelChanged(const CharacterModelChanged&) { RefreshAvatar(); }
    void OnPlayerLevelChanged(const PlayerLevelChangedEvent&);
    void OnPlayerExpChanged(const PlayerExpChangedEvent&) { RefreshLevelInfo(); }
    void OnVipActivated(const VipActivatedEvent& event);
    /// Rewrites what the pages wrote in themselves, which no text table refreshes.
    void OnLanguageChanged();

    template <class Record>
    void OnNoticeChanged(const Record&) {
        CheckBuzzs();
    }

    Ref<PanelController> m_Container;
    Ref<MessagesHUD> m_MessagesHUD;
    Ref<Image> m_ImgFadeLayer;

    Ref<SceneObject> m_Header;
    Ref<CurrencyView> m_GemView;
    Ref<CurrencyView> m_GoldView;
    Ref<CurrencyView> m_StaminaView;
    Ref<Label> m_TxtStaminaCountdown;
    Ref<ProgressBar> m_ExpBar;
    Ref<Label> m_TxtLevel;
    Ref<BtnCustomCharacter> m_BtnCustomCharacter;

    Ref<HorizontalSnapScrollView> m_HorizontalSnapScrollView;
    Ref<ScreenCampaign> m_ScreenCampaign;
    Ref<ScreenEquipment> m_ScreenEquipment;
    Ref<ScreenShop> m_ShopScreen;
    Ref<ScreenTalent> m_ScreenTalent;
    Ref<ScreenTasks> m_ScreenTasks;

    Ref<SceneObject> m_Footer;
    Ref<CustomToggleTab> m_TabShop;
    Ref<CustomToggleTab> m_TabEquipment;
    Ref<CustomToggleTab> m_TabCampaign;
    Ref<CustomToggleTab> m_TabTalent;
    Ref<CustomToggleTab> m_TabTasks;
    Ref<SceneObject> m_ShopBuzz;
    Ref<SceneObject> m_EquipmentBuzz;
    Ref<SceneObject> m_TalentBuzz;
    Ref<SceneObject> m_TasksBuzz;

    // Each holds a template until it is first shown.
    Ref<MessagePopup> m_MessagePopup;
    Ref<PopupRewards> m_PopupRewards;
    Ref<PopupRepoints> m_PopupRepoints;
    Ref<PopupTip> m_PopupTip;
    Ref<PopupLoading> m_LoadingPopup;
    Ref<PanelController> m_PopupLoadingSimple;
    Ref<PopupLevelUp> m_PopupLevelUp;
    Ref<PanelController> m_PopupRate;
    Ref<PanelSettings> m_PanelSettings;
    Ref<PanelCustomizeCharacter> m_PanelCustomCharacter;
    Ref<PanelLeaderboard> m_PanelLeaderboard;
    Ref<PanelController> m_PanelDebug;
    Ref<PanelSelectEquipment> m_PanelSelectEquipment;
    Ref<PopupPerk> m_PopupPerk;
    Ref<PopupRefineCurrencies> m_PopupRefineCurrencies;
    Ref<PopupActiveSkill> m_PopupActiveSkill;
    Ref<PopupTalentStatistics> m_PopupTalentStatistics;
    Ref<PanelCheckin> m_PanelCheckin;
    Ref<PopupExchangeEnergy> m_PopupExchangeEnergy;
    Ref<PanelFreeReward> m_PanelFreeRewards;
    Ref<PopupTimeChest> m_PopupTimeChest;
    Ref<PopupLimitedTimeChest> m_PopupLimitedTimeChest;
    Ref<PanelAreaRewards> m_PanelAreaRewards;

    /// Darkens what lies behind the front popup.
    Ref<SceneObject> m_Dim;

    Tab m_CurTap = Tab::None;
    bool m_Initialized = false;

    /// The start routine has ended, so queued popups may show.
    bool m_Ready = false;

    /// Today's check-in was offered during this visit.
    bool m_CheckedIn = false;

    /// A level-up popup is on its way out, and the next level's may follow it.
    bool m_LevelUpLeaving = false;

    List<Ref<PanelController>> m_PanelQueued;
};

}  // namespace BW::UI
