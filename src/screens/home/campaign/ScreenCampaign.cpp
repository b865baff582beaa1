/*
 * Runs the home page from which battles start: it shows one campaign map or the plate of a special
 * mode over the world map, and turns Play into a paid change of scene. SetMode chooses between
 * ShowMap and InitSpecialMode and keeps the choice in Remembered(), which BtnPlay_Pressed and
 * LoadBattleScene read back. The difficulty is held both by the hard tab and by
 * MapsGroup::hardMode, and ShowMap and SetHardMode carry it from one to the other. Init fills the
 * page, while the buttons answer only after IEStart has seen GameData initialized.
 */
#include "screens/home/campaign/ScreenCampaign.h"

#include "battle/worldmap/WorldMap.h"
#include "battle/worldmap/WorldMapCamera.h"
#include "data/GameData.h"
#include "data/campaign/MapData.h"
#include "data/campaign/MapsGroup.h"
#include "data/config/ConfigGroup.h"
#include "data/config/LocalSaver.h"
#include "data/definitions/DataCollection.h"
#include "data/economy/CheckinRewardsGroup.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/ids/Constants.h"
#include "data/modes/BossRushModeGroup.h"
#include "data/modes/EndlessModeGroup.h"
#include "data/progress/ProgressGroup.h"
#include "data/runs/BattleStatistics.h"
#include "data/runs/HeroRecord.h"
#include "data/settings/AssetsCollection.h"
#include "data/settings/GameSettings.h"
#include "data/shop/ShopItemsGroup.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/render/Material.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/scene/Templates.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/meters/Benchmark.h"
#include "framework/scene/SceneLoader.h"
#include "framework/storage/PlayerPrefObject.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/rewards/TimeChestsWidget.h"
#include "screens/home/root/PanelHome.h"
#include "ui/widgets/CustomToggleTab.h"
#include "ui/widgets/JustButton.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {
namespace {

/// The mode lives on through the battle scenes, so that coming home finds it again.
struct RememberedMode {
    BattleMode mode = BattleMode::Campaign;
};

// Hands out a reference, so SetMode stores a new mode by assigning to the call, and later readers
// see the same value.
BattleMode& Remembered() {
    return PerRun<RememberedMode>().mode;
}

/// Below this measured frame rate at Play, the costly graphics go off for good.
constexpr int kLowFrameRate = 50;

/// Seconds of the fade to the battle, and of the music's end.
constexpr float kLeaveTime = 1.5f;

/// The map whose first star opens the free rewards and the community.
constexpr int kStarMap = 2;

/// What the endless mode asks for: the level at which skills are first upgraded.
constexpr int kEndlessRequiredLevel = 2;
// Fills the refusal message only. The gate itself is BossRushModeGroup::Unlocked(), so a change
// here moves the text and not the rule.
constexpr int kBossRushRequiredLevel = 20;

constexpr Vec2 kSavedRunPopupSize{700, 500};

// Campaign, and a mode without a case of its own, get the ordinary battle scene.
const char* SceneOf(BattleMode mode) {
    switch (mode) {
        case BattleMode::BossRush: return "SceneBattleBossRush";
        case BattleMode::Endless: return "SceneBattleEndless";
        default: return "SceneBattle";
    }
}

// True for the modes with a plate and a saved run of their own. Another such mode would need more
// than a line here: the choices below between endless and boss rush take whatever is not Endless
// as BossRush.
bool IsSpecial(BattleMode mode) {
    return mode == BattleMode::BossRush || mode == BattleMode::Endless;
}

// Dereferences without a check, so the GameData instance must exist by the time of the call.
// IEStart waits for it before it binds the buttons.
GameData& Save() {
    return *GameData::Instance();
}

// Campaign would get the boss rush store here, so callers test IsSpecial first. The holder's
// Value() is null while no run is saved.
Shared<GameData::StoredStatistics> SavedStats(BattleMode mode) {
    return mode == BattleMode::Endless ? Save().lastEndlessBattleStats : Save().lastBossRushBattleStats;
}

// Must split the modes just as SavedStats does, since the statistics and the hero together make up
// one saved run.
Shared<GameData::StoredHero> SavedHero(BattleMode mode) {
    return mode == BattleMode::Endless ? Save().lastEndlessHeroProfile : Save().lastBossRushHeroProfile;
}

// Takes a component and switches the object that owns it. A null reference is passed over.
void SetShown(const auto& control, bool shown) {
    if (control) control->Owner().SetActive(shown);
}

// For a reference to the object itself, overload resolution prefers this plain function to the
// template above, which would ask the object for its Owner().
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

REGISTER_COMPONENT(ScreenCampaign);

void ScreenCampaign::EndlessModeInfo::Describe(Fields<EndlessModeInfo>& fields) {
    fields.Add("imgMainInfo", &EndlessModeInfo::imgMainInfo);
    fields.Add("txtKD", &EndlessModeInfo::txtKD);
    fields.Add("txtReached", &EndlessModeInfo::txtReached);
    fields.Add("btnContinue", &EndlessModeInfo::btnContinue);
    fields.Add("imgStylistRank", &EndlessModeInfo::imgStylistRank);
}

void ScreenCampaign::BossRushModeInfo::Describe(Fields<BossRushModeInfo>& fields) {
    // Brings in the inherited fields, so that only what the boss rush adds is listed here.
    fields.Base<EndlessModeInfo>();
    fields.Add("imgBossIcons", &BossRushModeInfo::imgBossIcons);
    fields.Add("matGrey", &BossRushModeInfo::matGrey);
}

// m_CurMapData and m_State are left out on purpose of their role: they are state of the running
// page, set by its own methods.
void ScreenCampaign::Describe(Fields<ScreenCampaign>& fields) {
    fields.Base<MainMenuScrollItem>();
    fields.Add("m_BtnSettings", &ScreenCampaign::m_BtnSettings);
    fields.Add("m_MapTexture", &ScreenCampaign::m_MapTexture);
    fields.Add("m_BtnLike", &ScreenCampaign::m_BtnLike);
    fields.Add("m_BtnCommunity", &ScreenCampaign::m_BtnCommunity);
    fields.Add("m_BtnPlay", &ScreenCampaign::m_BtnPlay);
    fields.Add("m_TxtEnergyCost", &ScreenCampaign::m_TxtEnergyCost);
    fields.Add("m_BtnDailyRewards", &ScreenCampaign::m_BtnDailyRewards);
    fields.Add("m_DailyRewardsBuzz", &ScreenCampaign::m_DailyRewardsBuzz);
    fields.Add("m_BtnFreeRewards", &ScreenCampaign::m_BtnFreeRewards);
    fields.Add("m_FreeRewardsBuzz", &ScreenCampaign::m_FreeRewardsBuzz);
    fields.Add("m_BtnLeaderboardAll", &ScreenCampaign::m_BtnLeaderboardAll);
    fields.Add("m_BtnCampaignMode", &ScreenCampaign::m_BtnCampaignMode);
    fields.Add("m_ImgMissionInfo", &ScreenCampaign::m_ImgMissionInfo);
    fields.Add("m_SptHardMission", &ScreenCampaign::m_SptHardMission);
    fields.Add("m_SptNormalMission", &ScreenCampaign::m_SptNormalMission);
    fields.Add("m_MissionProgress", &ScreenCampaign::m_MissionProgress);
    fields.Add("m_TxtMissionName", &ScreenCampaign::m_TxtMissionName);
    fields.Add("m_BtnNextMap", &ScreenCampaign::m_BtnNextMap);
    fields.Add("m_BtnPrevMap", &ScreenCampaign::m_BtnPrevMap);
    fields.Add("m_NoBossMark", &ScreenCampaign::m_NoBossMark);
    fields.Add("m_BossMark", &ScreenCampaign::m_BossMark);
    fields.Add("m_TogHardMode", &ScreenCampaign::m_TogHardMode);
    fields.Add("m_TogNormalMode", &ScreenCampaign::m_TogNormalMode);
    fields.Add("m_BtnAreaRewards", &ScreenCampaign::m_BtnAreaRewards);
    fields.Add("m_ImgStars", &ScreenCampaign::m_ImgStars);
    fields.Add("m_SptFullStar", &ScreenCampaign::m_SptFullStar);
    fields.Add("m_SptNotFullStar", &ScreenCampaign::m_SptNotFullStar);
    fields.Add("m_BtnLeaderboard", &ScreenCampaign::m_BtnLeaderboard);
    fields.Add("m_ImgStylistRank", &ScreenCampaign::m_ImgStylistRank);
    fields.Add("m_TimeChestsWidget", &ScreenCampaign::m_TimeChestsWidget);
    fields.Add("m_AreaRewardsBuzz", &ScreenCampaign::m_AreaRewardsBuzz);
    fields.Add("m_BtnBossRushMode", &ScreenCampaign::m_BtnBossRushMode);
    fields.Add("m_BtnLeaderboardBossRush", &ScreenCampaign::m_BtnLeaderboardBossRush);
    fields.Add("m_BtnEndlessMode", &ScreenCampaign::m_BtnEndlessMode);
    fields.Add("m_EndlessMapInfo", &ScreenCampaign::m_EndlessMapInfo);
    fields.Add("m_BossRushModeInfo", &ScreenCampaign::m_BossRushModeInfo);
    fields.Add("m_BtnLeaderboardEndless", &ScreenCampaign::m_BtnLeaderboardEndless);
    fields.Add("m_LockedInfo", &ScreenCampaign::m_LockedInfo);
    fields.Add("m_TxtLockedName", &ScreenCampaign::m_TxtLockedName);
    fields.Add("m_CommunityLink", &ScreenCampaign::m_CommunityLink);
}

// Level 1 pays 0, level 2 pays ENERGY_COST_TO_PLAY, and level 2 with vip2 pays 0 again.
// LoadBattleScene charges exactly this result.
int ScreenCampaign::StaminaCost(int playerLevel, bool vip2) {
    return playerLevel < 2 || vip2 ? 0 : Constants::ENERGY_COST_TO_PLAY;
}

BattleMode ScreenCampaign::CurrentMode() {
    return Remembered();
}

// The wait comes before any binding because the handlers go through Save(), which needs a loaded
// GameData. Until it ends, a press on these buttons finds no listener of this page.
Routine ScreenCampaign::IEStart() {
    co_await Until([] { return GameData::Instance() && GameData::Instance()->Initialized(); });
    if (const Ref<PanelHome> home = PanelHome::Instance())
        home->onAnyChildHide.Add(this, &ScreenCampaign::OnAnyPanelHide);
    BindControls();
    // The world map is drawn by its own camera into a texture, and the page merely displays that
    // texture. With no camera the picture is left as it was.
    if (const Ref<WorldMapCamera> camera = WorldMapCamera::Instance())
        m_MapTexture->SetTexture(camera->RenderTexture());
    EventDispatcher::AddListener<PlayerLevelChangedEvent>(this, &ScreenCampaign::OnPlayerLevelChanged);
    EventDispatcher::AddListener<VipActivatedEvent>(this, &ScreenCampaign::OnVipActivated);
}

// Takes off what IEStart added, so that neither the home panel nor the dispatcher calls into a
// destroyed page. The panel may be gone first, hence the check.
void ScreenCampaign::OnDestroy() {
    if (const Ref<PanelHome> home = PanelHome::Instance()) home->onAnyChildHide.RemoveAll(this);
    EventDispatcher::RemoveListener<PlayerLevelChangedEvent>(this, &ScreenCampaign::OnPlayerLevelChanged);
    EventDispatcher::RemoveListener<VipActivatedEvent>(this, &ScreenCampaign::OnVipActivated);
}

void ScreenCampaign::BindControls() {
    // Play and both Continue buttons share one handler. It goes by the remembered mode and its
    // saved run, not by which button was pressed.
    m_BtnPlay->onClick.Add(this, &ScreenCampaign::BtnPlay_Pressed);
    m_EndlessMapInfo.btnContinue->onClick.Add(this, &ScreenCampaign::BtnPlay_Pressed);
    m_BossRushModeInfo.btnContinue->onClick.Add(this, &ScreenCampaign::BtnPlay_Pressed);
    m_BtnNextMap->onClick.Add(this, &ScreenCampaign::BtnNextMap_Pressed);
    m_BtnPrevMap->onClick.Add(this, &ScreenCampaign::BtnPrevMap_Pressed);
    // The two tabs say the same thing in opposite senses: hard going on gives SetHardMode(true),
    // and normal going off gives SetHardMode(!false), which is true as well.
    m_TogHardMode->onValueChanged.Add(this, [this](bool on) { SetHardMode(on); });
    m_TogNormalMode->onValueChanged.Add(this, [this](bool on) { SetHardMode(!on); });
    m_BtnEndlessMode->onClick.Add(this, &ScreenCampaign::BtnEndlessMode_Pressed);
    m_BtnBossRushMode->onClick.Add(this, &ScreenCampaign::BtnBossRushMode_Pressed);
    m_BtnCampaignMode->onClick.Add(this, &ScreenCampaign::BtnCampaignMode_Pressed);

    // Wraps a call on the home panel so that the panel is looked up at the press and not now. If
    // there is none at that moment, the press does nothing.
    const auto home = [](auto open) {
        return [open] {
            if (const Ref<PanelHome> root = PanelHome::Instance()) open(*root);
        };
    };
    m_BtnSettings->onClick.Add(this, home([](PanelHome& root) { root.ShowSettingsPanel(); }));
    m_BtnDailyRewards->onClick.Add(this, &ScreenCampaign::BtnDailyRewards_Pressed);
    m_BtnFreeRewards->onClick.Add(this, home([](PanelHome& root) { root.ShowPanelFreeRewards(); }));
    m_BtnAreaRewards->onClick.Add(this, [this] {
        if (const Ref<PanelHome> root = PanelHome::Instance()) root->ShowAreaRewards(HardTabOn());
    });
    // The map and the tab are read at the press, so the leaderboard follows paging without being
    // bound again. Id 0 is passed while no map has been shown.
    m_BtnLeaderboard->onClick.Add(this, [this] {
        if (const Ref<PanelHome> root = PanelHome::Instance()) {
            root->ShowPanelLeaderboard(m_CurMapData ? m_CurMapData->Id() : 0, HardTabOn());
        }
    });
    m_BtnLeaderboardBossRush->onClick.Add(this, home([](PanelHome& root) { root.ShowLeaderboardBossRush(); }));
    m_BtnLeaderboardEndless->onClick.Add(this, home([](PanelHome& root) { root.ShowPanelLeaderboardEndless(); }));
    m_BtnLeaderboardAll->onClick.Add(this, home([](PanelHome& root) { root.ShowPanelLeaderboardProgress(); }));
    m_BtnLike->onClick.Add(this, &ScreenCampaign::OpenStore);
    m_BtnCommunity->onClick.Add(this, [this] { Device::OpenUrl(m_CommunityLink); });
}

// The world map receives its maps before it is asked to move to one. ShowMap comes before
// MoveToMap because it sets m_CurMapData, which stays null if there is no current map to show.
void ScreenCampaign::Init() {
    MapsGroup& maps = Save().MapsGroup();
    const Ref<WorldMap> world = WorldMap::Instance();
    if (world) {
        world->Init(maps.GetMaps(false));
        world->SetHardMode(HardTabOn());
    }

    if (Remembered() != BattleMode::Campaign) {
        InitSpecialMode(BattleMode::Endless);
        if (world) world->MoveToSpecialMap();
    } else {
        ShowMap(maps.GetCurrentMap());
        if (world && m_CurMapData) world->MoveToMap(m_CurMapData);
    }

    // A map that can't be found counts as one without a star, so both buttons stay hidden.
    const Ref<MapData> starMap = maps.GetMap(kStarMap);
    const bool starred = starMap && starMap->Star() > 0;
    SetShown(m_BtnCommunity, starred);
    SetShown(m_BtnFreeRewards, starred);
    m_TimeChestsWidget->Init();

    m_TxtEnergyCost->SetText(Format("-{0}", Constants::ENERGY_COST_TO_PLAY));
    SetMode(Remembered());
}

void ScreenCampaign::Show() {
    MainMenuScrollItem::Show();
    SetState(true);
}

void ScreenCampaign::Hide() {
    MainMenuScrollItem::Hide();
    SetState(false);
}

// std::exchange stores the new value and returns the old one, so listeners hear of changes only: a
// second Show() in a row raises nothing.
void ScreenCampaign::SetState(bool shown) {
    if (std::exchange(m_State, shown) != shown) onStateChanged.Raise(shown);
}

bool ScreenCampaign::HardTabOn() const {
    return m_TogHardMode->IsOn();
}

// A null map leaves the page as it is. m_CurMapData is set first because the refresh helpers read
// it instead of taking a map, and the difficulty is settled before they run because they read the
// tab and hardMode too.
void ScreenCampaign::ShowMap(Ref<MapData> map) {
    if (!map) return;
    m_CurMapData = map;
    MapsGroup& maps = Save().MapsGroup();
    m_MissionProgress->SetMax(static_cast<float>(map->Definition()->TotalAreas()));

    const bool unlocked = map->Unlocked();
    const bool hardUnlocked = map->HardModeUnlocked();
    if (const Ref<SceneObject> difficulty = m_TogHardMode->Owner().Parent()) difficulty->SetActive(unlocked);

    // Hard mode survives only on a map that allows it, and the result is written back. Paging from
    // a hard map to one without hard mode gives true && false, and the map after that starts from
    // false, so normal stays chosen.
    maps.hardMode = maps.hardMode && hardUnlocked;
    // The tabs' listeners write hardMode as well, so both tabs are set from one copy and can't end
    // up with the same value.
    const bool hard = maps.hardMode;
    m_TogHardMode->SetIsOn(hard);
    m_TogHardMode->isLocked = !hardUnlocked;
    const std::string lockText =
        LocalizationCommon::Get(LocalizationCommon::HARD_MODE_LOCKED_X, map->Definition()->name);
    // Assigned rather than added, so the text of the map shown before is replaced. The callback
    // holds its own copy of the text and needs no map later.
    m_TogHardMode->OnClickOnLock = Bind(this, [lockText] {
        if (const Ref<PanelHome> home = PanelHome::Instance()) home->ShowToastMessage(lockText);
    });
    m_TogNormalMode->SetIsOn(!hard);

    RefreshMapInfoDisplay();
    SetShown(m_BossMark, map->HasBossArea());
    SetShown(m_NoBossMark, !map->HasBossArea());

    // A locked map swaps Play, the mission plate and the choice of difficulty for the locked
    // notice with the map's name. The arrows don't depend on the lock, so locked maps can still be
    // paged through.
    SetShown(m_BtnPlay, unlocked);
    // A missing neighbour hides its arrow, which is how the ends of the list show.
    SetShown(m_BtnNextMap, maps.GetNextMap(map->Id()) != nullptr);
    SetShown(m_BtnPrevMap, maps.GetPrevMap(map->Id()) != nullptr);
    SetShown(m_ImgMissionInfo, unlocked);
    SetShown(m_LockedInfo, !unlocked);
    if (m_TxtLockedName) m_TxtLockedName->SetText(map->Definition()->name);
    m_ImgMissionInfo->SetSprite(maps.hardMode ? m_SptHardMission : m_SptNormalMission);
    ShowStaminaBadge(unlocked);

    CheckBuzzs();
    RefreshStars();
    // The page may be coming back from a special mode, whose plates and Continue buttons
    // InitSpecialMode had turned on.
    SetShown(m_EndlessMapInfo.imgMainInfo, false);
    SetShown(m_BossRushModeInfo.imgMainInfo, false);
    SetShown(m_EndlessMapInfo.btnContinue, false);
    SetShown(m_BossRushModeInfo.btnContinue, false);
}

// Switches the parent of the cost label, so that the whole badge goes and not just the number. The
// second VIP tier plays for nothing and sees no price.
void ScreenCampaign::ShowStaminaBadge(bool playable) {
    if (const Ref<SceneObject> badge = m_TxtEnergyCost->Owner().Parent()) {
        badge->SetActive(playable && !Save().ProgressGroup().Vip2());
    }
}

// Stores before refreshing, since the refresh reads hardMode back for the sprite, the stars and
// the world map.
void ScreenCampaign::SetHardMode(bool hard) {
    Save().MapsGroup().hardMode = hard;
    RefreshMapInfoDisplay();
}

void ScreenCampaign::RefreshMapInfoDisplay() {
    if (!m_CurMapData) return;
    const MapsGroup& maps = Save().MapsGroup();
    // A hard tab that is on but not active counts as normal, so the cleared areas are then those
    // of the normal difficulty.
    const bool hard = m_TogHardMode->Owner().IsActive() && m_TogHardMode->IsOn();
    const int cleared = m_CurMapData->CountFinishedAreas(hard);
    m_MissionProgress->SetValue(static_cast<float>(cleared));
    m_ImgMissionInfo->SetSprite(maps.hardMode ? m_SptHardMission : m_SptNormalMission);
    // With 3 of 8 areas cleared the text ends in "3/8". The bar agrees, because ShowMap has set
    // its maximum to the same TotalAreas().
    m_TxtMissionName->SetText(
        Format("{0}: {1}/{2}", m_CurMapData->Definition()->name, cleared, m_CurMapData->Definition()->TotalAreas()));
    if (const Ref<WorldMap> world = WorldMap::Instance()) world->SetHardMode(maps.hardMode);
    CheckAreaRewardsBuzz();
    RefreshStars();
}

void ScreenCampaign::RefreshStars() {
    if (!m_CurMapData) return;
    const bool hard = Save().MapsGroup().hardMode;
    const int stars = m_CurMapData->Stars(hard);
    // Stars are shown for a completed map only; before that the whole row is hidden, even if some
    // have been earned.
    const bool shown = stars > 0 && m_CurMapData->IsCompleted(hard);
    for (int i = 0; i < m_ImgStars.Count(); ++i) {
        m_ImgStars[i]->Owner().SetActive(shown);
        // With 2 stars and three pictures, indices 0 and 1 are full and index 2 is not.
        m_ImgStars[i]->SetSprite(i < stars ? m_SptFullStar : m_SptNotFullStar);
    }
    const Stylist::Type rank = m_CurMapData->StylistRank(hard).rank;
    m_ImgStylistRank->SetSprite(StylistIcon(static_cast<int>(rank)));
    // No rank yet has no picture of its own; the slot stays empty rather than show the list's stand-in.
    m_ImgStylistRank->Owner().SetActive(rank != Stylist::Type::None);
}

// The icon list starts at 0 and the ranks with a picture at 1, so rank 1 takes icon 0. Callers
// hide the picture for Stylist::Type::None.
Asset<Sprite> ScreenCampaign::StylistIcon(int rank) const {
    return AssetsCollection::Instance().stylistRankIcons.GetAsset(rank - 1);
}

// Only the sign of step matters: above 0 goes forward, anything else back. At the end of the list
// nothing changes.
void ScreenCampaign::PageMap(int step) {
    const MapsGroup& maps = Save().MapsGroup();
    const int id = m_CurMapData ? m_CurMapData->Id() : 0;
    const Ref<MapData> next = step > 0 ? maps.GetNextMap(id) : maps.GetPrevMap(id);
    if (!next) return;
    // Comes before the world map is updated, because ShowMap may turn the hard tab off for the new
    // map and HardTabOn() must report the result.
    ShowMap(next);
    if (const Ref<WorldMap> world = WorldMap::Instance()) {
        world->MoveToMap(next);
        world->SetHardMode(HardTabOn());
    }
}

// A request made while the camera is moving is dropped, not queued: neither the page nor the
// remembered mode changes.
void ScreenCampaign::SetMode(BattleMode mode) {
    if (const Ref<WorldMapCamera> camera = WorldMapCamera::Instance(); camera && camera->CameraIsMoving()) return;
    const Ref<WorldMap> world = WorldMap::Instance();
    const bool special = IsSpecial(mode);
    SetShown(m_BtnCampaignMode, special);
    SetShown(m_BtnBossRushMode, !special);
    SetShown(m_BtnEndlessMode, !special);
    if (!special) {
        // A map already chosen is kept, so coming back from a special mode returns to it. The
        // group's current map is needed only when none was shown before.
        if (!m_CurMapData) m_CurMapData = Save().MapsGroup().GetCurrentMap();
        if (world && m_CurMapData) world->MoveToMap(m_CurMapData);
        ShowMap(m_CurMapData);
    } else {
        if (world) world->MoveToSpecialMap();
        InitSpecialMode(mode);
    }
    Remembered() = mode;
}

// First clears away what belongs to a campaign map, then fills the plate of the given mode from
// its best record and decides between Play and Continue.
void ScreenCampaign::InitSpecialMode(BattleMode mode) {
    SetShown(m_BtnNextMap, false);
    SetShown(m_BtnPrevMap, false);
    m_TogHardMode->SetIsOn(false);
    if (const Ref<SceneObject> difficulty = m_TogHardMode->Owner().Parent()) difficulty->SetActive(false);
    m_TogNormalMode->SetIsOn(true);
    SetShown(m_ImgMissionInfo, false);
    SetShown(m_LockedInfo, false);
    SetShown(m_EndlessMapInfo.imgMainInfo, mode == BattleMode::Endless);
    SetShown(m_BossRushModeInfo.imgMainInfo, mode == BattleMode::BossRush);
    // With Campaign both plates are now hidden and there is no record to show. It also keeps
    // SavedStats from being asked for a mode without a store.
    if (!IsSpecial(mode)) return;

    const bool endless = mode == BattleMode::Endless;
    // The two groups are different types, so each side is cast to the shared base to give the
    // conditional expression one type.
    const SpecialModeGroup& group = endless ? static_cast<const SpecialModeGroup&>(Save().EndlessModeGroup())
                                            : static_cast<const SpecialModeGroup&>(Save().BossRushModeGroup());
    EndlessModeInfo& plate = endless ? m_EndlessMapInfo : m_BossRushModeInfo;
    const bool unlocked = group.Unlocked();
    const BattleRecord& record = group.GetHighestRecord();
    const bool saved = SavedStats(mode)->Value() != nullptr;
    const int total = DataCollection::Instance().bossRushAreas.Count();

    plate.txtKD->SetText(Format("{0}/{1}", record.killCount, record.deadCount));
    // Reaching area 4 reads "4" in endless mode, which has no last area, and "4/10" in a boss rush
    // of ten areas.
    plate.txtReached->SetText(endless ? ToText(record.areaId) : Format("{0}/{1}", record.areaId, total));
    // Play and Continue exclude each other: unlocked without a saved run gives Play, unlocked with
    // one gives Continue, and a locked mode gives neither.
    SetShown(m_BtnPlay, !saved && unlocked);
    // The two Continue buttons share a place: the other mode's must not stand over this one's Play.
    SetShown(m_EndlessMapInfo.btnContinue, false);
    SetShown(m_BossRushModeInfo.btnContinue, false);
    SetShown(plate.btnContinue, saved && unlocked);
    if (const Ref<SceneObject> badge = m_TxtEnergyCost->Owner().Parent()) {
        badge->SetActive(unlocked && !Save().ProgressGroup().Vip2());
    }

    if (!endless) {
        List<Ref<Image>>& icons = m_BossRushModeInfo.imgBossIcons;
        for (const Ref<Image>& icon : icons) icon->Owner().SetActive(false);
        // Icons below the record lose the grey material: with areaId 3 and five bosses, 0 to 2 are
        // in colour and 3 and 4 are grey. All were hidden just before, so any beyond the total
        // stay hidden.
        for (int i = 0; i < total; ++i) {
            // Clones are kept in the list, so later calls reuse them and add only what is still
            // lacking. The list must start with at least one icon to copy.
            if (i >= icons.Count()) {
                icons.push_back(Clone(icons[0]->Owner(), icons[0]->Owner().Parent())->GetComponent<Image>());
            }
            icons[i]->SetMaterial(i < record.areaId ? Asset<Material>() : m_BossRushModeInfo.matGrey);
            icons[i]->Owner().SetActive(true);
        }
    }
    plate.imgStylistRank->SetSprite(StylistIcon(static_cast<int>(record.stylist)));
    plate.imgStylistRank->Owner().SetActive(record.stylist != Stylist::Type::None);
}

// Unlock() is tried at each press and may leave the mode locked, so Unlocked() is asked afterwards
// and decides between the mode and the message.
void ScreenCampaign::BtnEndlessMode_Pressed() {
    EndlessModeGroup& endless = Save().EndlessModeGroup();
    endless.Unlock();
    if (endless.Unlocked()) {
        SetMode(BattleMode::Endless);
    } else if (const Ref<PanelHome> home = PanelHome::Instance()) {
        home->ShowToastMessage(LocalizationCommon::Get(LocalizationCommon::ENDLESS_MODE_REQ, kEndlessRequiredLevel));
    }
}

// Works as the endless button does, but the message names both a map and a level.
void ScreenCampaign::BtnBossRushMode_Pressed() {
    BossRushModeGroup& bossRush = Save().BossRushModeGroup();
    bossRush.Unlock();
    if (bossRush.Unlocked()) {
        SetMode(BattleMode::BossRush);
    } else if (const Ref<PanelHome> home = PanelHome::Instance()) {
        home->ShowToastMessage(LocalizationCommon::Get(LocalizationCommon::BOSS_RUSH_MODE_REQ,
                                                       BossRushModeGroup::kRequiredMapId, kBossRushRequiredLevel));
    }
}

// A locked feature is reported first. After that the panel opens only if checkedIn is set;
// otherwise the player gets the connection message.
void ScreenCampaign::BtnDailyRewards_Pressed() {
    const Ref<PanelHome> home = PanelHome::Instance();
    if (!home) return;
    if (!Save().CheckinRewardsGroup().IsUnlocked()) {
        home->ShowWarningToastMessage(LocalizationCommon::Get(LocalizationCommon::FEATURE_NOT_YET));
    } else if (Save().ProgressGroup().checkedIn) {
        home->ShowPanelCheckin();
    } else {
        home->ShowWarningToastMessage(LocalizationCommon::Get(LocalizationCommon::CONNECTION_ERROR));
    }
}

// The market scheme is answered by the store app on Android, and the application's own id picks
// the page.
void ScreenCampaign::OpenStore() {
    Device::OpenUrl("market://details?id=" + Device::ApplicationId());
}

// A campaign battle loads at once. A special mode may first ask about its saved run or show a tip,
// and LoadBattleScene then follows from the popup's callback.
void ScreenCampaign::BtnPlay_Pressed() {
    const BattleMode mode = Remembered();
    if (!IsSpecial(mode)) {
        LoadBattleScene();
        return;
    }
    const Shared<BattleStatistics> saved = SavedStats(mode)->Value();
    // A run that was left in area index 0 is treated like no run at all; from index 1 on, the
    // player is asked.
    if (!saved || saved->lastAreaIndex < 1) {
        const bool tip = mode == BattleMode::Endless ? LocalSaver::ShowTipAboutResumeEndless()
                                                     : LocalSaver::ShowTipAboutResumeBossRush();
        tip ? ShowResumeTip(mode) : LoadBattleScene();
        return;
    }
    OfferSavedRun(mode);
}

// The battle starts from the tip's callback, whether or not the player asks not to see it again.
// Without a home panel nothing happens.
void ScreenCampaign::ShowResumeTip(BattleMode mode) {
    const Ref<PanelHome> home = PanelHome::Instance();
    if (!home) return;
    const bool endless = mode == BattleMode::Endless;
    home->ShowPopupTip(
        LocalizationCommon::Get(LocalizationCommon::TIP_TITLE),
        LocalizationCommon::Get(endless ? LocalizationCommon::TIP_ENDLESS : LocalizationCommon::TIP_BOSS_RUSH),
        Bind(this, [this, endless](bool stopDisplayTip) {
            // Each mode has its own flag, so silencing the endless tip leaves the boss rush tip
            // on.
            if (stopDisplayTip) {
                endless ? LocalSaver::SetShowTipAboutResumeEndless(false)
                        : LocalSaver::SetShowTipAboutResumeBossRush(false);
            }
            LoadBattleScene();
        }));
}

void ScreenCampaign::OfferSavedRun(BattleMode mode) {
    const Ref<PanelHome> home = PanelHome::Instance();
    if (!home) return;
    const auto startNew = Bind(this, [this, mode] {
        ClearSavedRun(mode);
        LoadBattleScene();
    });
    auto message = MakeShared<MessagePopup::Message>();
    message->title = LocalizationCommon::Get(LocalizationCommon::WARNING);
    message->popupSize = kSavedRunPopupSize;
    // LoadBattleScene sets this flag on leaving for a battle. While it is set, the popup offers
    // both to continue and to start anew; otherwise the only action is a new run.
    if (Save().ConfigGroup().ResetBattleAfterUpdate()) {
        message->content = LocalizationCommon::Get(LocalizationCommon::CONTINUE_PREV_BATTLE);
        message->yesAction = Bind(this, [this] { LoadBattleScene(); });
        message->yesActionLabel = LocalizationCommon::Get(LocalizationCommon::CONTINUE);
        message->additionalAction = startNew;
        message->additionalActionLabel = LocalizationCommon::Get(LocalizationCommon::START_NEW);
    } else {
        message->content = LocalizationCommon::Get(LocalizationCommon::SAVED_RUN_LOST);
        message->yesAction = startNew;
        message->yesActionLabel = LocalizationCommon::Get(LocalizationCommon::START_NEW);
    }
    home->ShowMessagePopup(message);
}

// Statistics and hero go together, so that no half of a run is left. The null statistics are what
// BtnPlay_Pressed and InitSpecialMode take as no saved run.
void ScreenCampaign::ClearSavedRun(BattleMode mode) {
    SavedStats(mode)->SetValue(nullptr);
    SavedHero(mode)->SetValue({});
}

// Charges the stamina, then fades out and changes the scene. Payment comes first, so a refusal
// leaves music, settings and page untouched.
void ScreenCampaign::LoadBattleScene() {
    GameData& save = Save();
    const int cost = StaminaCost(save.ProgressGroup().PlayerLevel(), save.ProgressGroup().Vip2());
    const Ref<PanelHome> home = PanelHome::Instance();
    if (!save.CurrenciesGroup().PayStamina(cost, true)) {
        if (home) home->ShowWarningToastMessage(LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_ENG));
        return;
    }

    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->StopMusic(kLeaveTime);
    // A reading of 0 means the meter has not measured a whole second yet.
    const Ref<Benchmark> benchmark = Benchmark::Instance();
    // A reading of 49 turns the three settings off, while 50 or more leaves them alone.
    if (benchmark && benchmark->fps > 0 && benchmark->fps < kLowFrameRate) {
        GameSettings::GPU& graphic = GameSettings::Graphic();
        graphic.postProcessing.SetValue(false);
        graphic.battleShadow.SetValue(false);
        graphic.landscape.SetValue(false);
    }

    const BattleMode mode = Remembered();
    // The mode is captured by value, so the scene matches what was paid for even though this runs
    // after the fade. The current map is stored for campaign battles only, before the scene is
    // requested.
    const Action<> leave = Bind(this, [this, mode] {
        GameData& data = Save();
        data.ConfigGroup().SetResetBattleAfterUpdate(true);
        if (const Ref<PanelHome> root = PanelHome::Instance()) root->ShowPopupLoadingSimple();
        if (!IsSpecial(mode) && m_CurMapData) data.MapsGroup().SetCurrentMap(m_CurMapData->Id(), HardTabOn());
        SceneLoader::LoadSceneAsync(SceneOf(mode), false, true);
    });
    // Input is cut off before the fade, or a second press on Play during those 1.5 seconds would
    // charge again. Without a home panel there is nothing to fade, so the scene changes at once.
    if (home) {
        home->GetCanvasGroup().SetInteractable(false);
        home->FadeIn(kLeaveTime, false, leave);
    } else {
        leave();
    }
    // Stands outside leave: with a home panel it is called once the fade has been started, not
    // when it ends.
    if (const Ref<WorldMapCamera> camera = WorldMapCamera::Instance()) camera->Focus();
}

// Runs from ShowMap, from Commit and whenever a home panel hides, since rewards may have been
// collected there.
void ScreenCampaign::CheckBuzzs() {
    SetShown(m_DailyRewardsBuzz, Save().CheckinRewardsGroup().HasNewDailyReward());
    SetShown(m_FreeRewardsBuzz, Save().ShopItemsGroup().HasFreeRewards());
    CheckAreaRewardsBuzz();
}

// Kept apart from CheckBuzzs because this mark depends on the difficulty and must also follow a
// switch of tab, through RefreshMapInfoDisplay.
void ScreenCampaign::CheckAreaRewardsBuzz() {
    SetShown(m_AreaRewardsBuzz, Save().MapsGroup().HasAreaArewards(HardTabOn()));
}

// Tier 1 still pays, so the badge stays; from tier 2 on StaminaCost is 0 and the price disappears
// at once, without waiting for the next ShowMap.
void ScreenCampaign::OnVipActivated(const VipActivatedEvent& event) {
    if (event.vip > 1) {
        if (const Ref<SceneObject> badge = m_TxtEnergyCost->Owner().Parent()) badge->SetActive(false);
    }
}

}  // namespace BW::UI
