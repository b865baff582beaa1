#pragma once

#include "data/events/ProgressEvents.h"
#include "data/ids/BattleMode.h"
#include "data/modes/BattleRecord.h"
#include "ui/scroll/MainMenuScrollItem.h"

namespace Engine {
class Image;
class Label;
class Material;
class RawImage;
class Sprite;
}  // namespace Engine

namespace Orvik::Components {
class CustomToggleTab;
class JustButton;
class ProgressBar;
class SimpleTMPButton;
}  // namespace Orvik::Components

namespace Orvik::Pattern::UI {
class PanelController;
}

namespace BW::Data {
class MapData;
}

namespace BW::UI {

class TimeChestsWidget;

/// The campaign page of the home screen, in front of the world map: one map at a time, its difficulty, its record,
/// the special modes, and Play, through which every battle begins.
class ScreenCampaign final : public MainMenuScrollItem {
public:
    /// The plate of the endless mode, with the best run.
    struct EndlessModeInfo {
        static void Describe(Fields<EndlessModeInfo>& fields);

        Ref<Image> imgMainInfo;
        Ref<Label> txtKD;
        Ref<Label> txtReached;

        /// Resumes a saved run.
        Ref<SimpleTMPButton> btnContinue;
        Ref<Image> imgStylistRank;
    };

    /// The same for the boss rush, with a mark for each boss, grey for those not yet reached.
    struct BossRushModeInfo : EndlessModeInfo {
        static void Describe(Fields<BossRushModeInfo>& fields);

        /// The first is the pattern for the others.
        List<Ref<Image>> imgBossIcons;
        Asset<Material> matGrey;
    };

    static void Describe(Fields<ScreenCampaign>& fields);

    /// Who pays what to play: nothing below level 2 or with the second VIP tier, else the usual cost.
    static int StaminaCost(int playerLevel, bool vip2);

    /// The mode that was chosen last, which outlives the home scene.
    static BattleMode CurrentMode();

    void Init() override;
    void Commit() override { CheckBuzzs(); }
    void Show() override;
    void Hide() override;

    bool State() const { return m_State; }
    void SetState(bool shown);

    Ref<SimpleTMPButton> BtnPlay() const { return m_BtnPlay; }
    Ref<JustButton> BtnAreaRewards() const { return m_BtnAreaRewards; }
    Ref<Data::MapData> CurMapData() const { return m_CurMapData; }

    void SetMode(BattleMode mode);
    void BtnPlay_Pressed();
    void LoadBattleScene();

    void RefreshMapInfoDisplay();
    void RefreshStars();
    void CheckBuzzs();
    void CheckAreaRewardsBuzz();
    void InitSpecialMode(BattleMode mode);

    void BtnEndlessMode_Pressed();
    void BtnBossRushMode_Pressed();
    void BtnCampaignMode_Pressed() { SetMode(BattleMode::Campaign); }
    void BtnNextMap_Pressed() { PageMap(1); }
    void BtnPrevMap_Pressed() { PageMap(-1); }
    void BtnDailyRewards_Pressed();

    /// The game's own page in the store.
    void OpenStore();

    Event<bool> onStateChanged;

private:
    void OnStart() override { StartLastingRoutine(IEStart()); }
    void OnDestroy() override;

    Routine IEStart();
    void BindControls();

    /// Shows one campaign map.
    void ShowMap(Ref<Data::MapData> map);
    void PageMap(int step);
    bool HardTabOn() const;
    void SetHardMode(bool hard);
    void ShowStaminaBadge(bool playable);
    Asset<Sprite> StylistIcon(int rank) const;

    /// Plays the mode's saved run, or a new one, after asking.
    void OfferSavedRun(BattleMode mode);
    static void ClearSavedRun(BattleMode mode);
    void ShowResumeTip(BattleMode mode);

    void OnVipActivated(const VipActivatedEvent& event);
    void OnPlayerLevelChanged(const PlayerLevelChangedEvent&) {}
    void OnAnyPanelHide(PanelController&) { CheckBuzzs(); }

    Ref<JustButton> m_BtnSettings;
    Ref<RawImage> m_MapTexture;
    Ref<JustButton> m_BtnLike;
    Ref<JustButton> m_BtnCommunity;
    Ref<SimpleTMPButton> m_BtnPlay;

    /// Its parent is the stamina badge.
    Ref<Label> m_TxtEnergyCost;
    Ref<JustButton> m_BtnDailyRewards;
    Ref<SceneObject> m_DailyRewardsBuzz;
    Ref<JustButton> m_BtnFreeRewards;
    Ref<SceneObject> m_FreeRewardsBuzz;
    Ref<JustButton> m_BtnLeaderboardAll;
    Ref<SimpleTMPButton> m_BtnCampaignMode;
    Ref<Image> m_ImgMissionInfo;
    Asset<Sprite> m_SptHardMission;
    Asset<Sprite> m_SptNormalMission;
    Ref<ProgressBar> m_MissionProgress;
    Ref<Label> m_TxtMissionName;
    Ref<JustButton> m_BtnNextMap;
    Ref<JustButton> m_BtnPrevMap;
    Ref<SceneObject> m_NoBossMark;
    Ref<SceneObject> m_BossMark;

    /// The parent of the hard tab is the whole choice of difficulty.
    Ref<CustomToggleTab> m_TogHardMode;
    Ref<CustomToggleTab> m_TogNormalMode;
    Ref<JustButton> m_BtnAreaRewards;
    List<Ref<Image>> m_ImgStars;
    Asset<Sprite> m_SptFullStar;
    Asset<Sprite> m_SptNotFullStar;
    Ref<JustButton> m_BtnLeaderboard;
    Ref<Image> m_ImgStylistRank;
    Ref<TimeChestsWidget> m_TimeChestsWidget;
    Ref<SceneObject> m_AreaRewardsBuzz;
    Ref<SimpleTMPButton> m_BtnBossRushMode;
    Ref<JustButton> m_BtnLeaderboardBossRush;
    Ref<SimpleTMPButton> m_BtnEndlessMode;
    EndlessModeInfo m_EndlessMapInfo;
    BossRushModeInfo m_BossRushModeInfo;
    Ref<JustButton> m_BtnLeaderboardEndless;

    /// Stands where the plate and Play would, while the shown map is locked.
    Ref<SceneObject> m_LockedInfo;
    Ref<Label> m_TxtLockedName;

    /// The community's invitation.
    std::string m_CommunityLink;

    /// Null until a map is shown.
    Ref<Data::MapData> m_CurMapData;
    bool m_State = false;
};

}  // namespace BW::UI
