#pragma once

#include "data/economy/RewardInfo.h"
#include "engine/animation/Tween.h"
#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace BW::GamePlay {
class Battle;
}

namespace Orvik::Components {
class ProgressBar;
}

namespace BW::UI {

class RecordView;
class RewardView;

/// What the two results screens share: the run's record, the kill-progress bar with its gift marks, the rewards
/// revealed one by one, the leaderboard, and the way home.
class PanelGameOver : public TesselonPanel {
public:
    static void Describe(Fields<PanelGameOver>& fields);

    /// Fills the record and starts the progress bar and the reveal.
    virtual void Refresh();

    virtual void BtnMainMenu_Pressed();
    void BtnLeaderboard_Pressed();

    virtual bool IsWin() const = 0;

    /// The share of the run's enemies that were killed, from 0 to 1.
    static float KillProgress(int killed, int total);

    /// The gift mark that a campaign's kill progress shows: 0 for none, 1 for the first gift, 2 for the second.
    static int GiftMark(float progress);

    /// Whether the run earned anything to reveal: experience, a whole unit of a currency, or a chest. A run that did
    /// not can offer no bonus either.
    static bool EarnedAnything(const GamePlay::Battle& battle);

protected:
    void OnValidate() override;
    void OnStart() override;
    void OnEnable() override;

    virtual void BeforeRewardsShow();
    virtual void AfterRewardsShow();

    /// Offers the bonus of a results screen: that much experience, and the run's gold once more. The views wait in
    /// `container`, and the claim button's parent shows while there is something to claim.
    void OfferBonus(int exp, Ref<Button> claim, Ref<RectTransform> container);

    /// For a rewarded video, or without one for VIP tier 2.
    void ClaimBonus(Ref<Button> claim);

    /// A view from the reward pool, active.
    Ref<RewardView> ObtainRewardView();

    Ref<ProgressBar> mStarsBar;
    Ref<RecordView> mTimeRecord;
    Ref<RecordView> mLevelRecord;
    Ref<RecordView> mKillsRecord;
    Ref<RecordView> mStagesRecord;
    Ref<RecordView> mRescuesRecord;
    Ref<RecordView> m_StylistRecord;
    Ref<Image> m_ImgStylist;
    Ref<RectTransform> mContent;
    /// The bonus's place among the results, which a run that earned nothing gives up with the rewards' place.
    Ref<SceneObject> m_BonusSlot;
    List<Ref<RewardView>> mListReward;
    Ref<Button> mBtnMainMenu;
    Ref<RectTransform> m_ProgressBar;
    Ref<Image> m_ImgGiftBox1;
    Ref<Image> m_ImgGiftBox2;
    Ref<Button> m_BtnLeaderboard;
    Ref<SceneObject> m_LeaderboardNoti;
    Tween m_Tweener;

    /// A rewarded video, or a free revive, was used here; no interstitial follows.
    bool m_WatchedAds = false;
    /// What Refresh found of `EarnedAnything`: without it, the rewards' band is closed and nothing is revealed.
    bool m_Earned = false;

    RewardList m_BonusRewards;
    List<Ref<RewardView>> m_BonusRewardsView;

private:
    Routine IEShowRewards();
    Routine IEBonusEffect(Ref<Button> claim);
    void ShowProgress(float value);
    void PlaceGiftMarks(float progress);
    Ref<RewardView> ShowReward(Asset<Sprite> icon, int value);
    static void CountUp(RewardView& view, int value);
};

}  // namespace BW::UI
