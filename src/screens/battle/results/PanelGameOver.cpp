/*
 * Fills the results screen after a battle and then reveals what the run earned, one reward at a
 * time. Enabling the panel locks it and calls Refresh, which writes the record, starts the kill
 * bar's tween, sets m_Earned and starts IEShowRewards. The reveal runs between BeforeRewardsShow,
 * which hides the buttons, and AfterRewardsShow, which brings them back; subclasses extend both
 * and can call OfferBonus there. ClaimBonus later grants what OfferBonus left in m_BonusRewards,
 * and the way home reads m_WatchedAds to decide on an interstitial. Tweens and waits run on real
 * time, so they don't depend on the game's time scale.
 */
#include "screens/battle/results/PanelGameOver.h"

#include "battle/flow/Battle.h"
#include "characters/base/AnimationEventsListener.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/config/ConfigGroup.h"
#include "data/config/RemoteConfig.h"
#include "data/economy/LogicAPI.h"
#include "data/progress/ProgressGroup.h"
#include "data/settings/AssetsCollection.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "framework/scene/ItemLists.h"
#include "framework/scene/SceneLoader.h"
#include "framework/storage/PlayerPrefObject.h"
#include "framework/time/TimeHelper.h"
#include "localization/LocalizationCommon.h"
#include "screens/battle/results/RecordView.h"
#include "screens/battle/root/GamePanel.h"
#include "services/analytics/QBackendAnalytics.h"
#include "ui/adverts/AdsHelper.h"
#include "ui/views/items/RewardView.h"
#include "ui/widgets/ProgressBar.h"

namespace BW::UI {

namespace {

/// Real seconds of the kill-progress bar's fill.
constexpr float kProgressDuration = 2;

// Real seconds after each kind of reward, and the longest wait for the chest to open.
constexpr float kRewardStep = 0.25f;
constexpr float kChestStep = 0.5f;
constexpr float kRescuedStep = 0.1f;
constexpr float kChestOpening = 2;
// Real seconds between a bonus view's effect and its move into the band of rewards.
constexpr float kBonusStep = 0.15f;

/// Real seconds in which a reward's number counts up to its value.
constexpr float kCountUp = 0.45f;

/// The shares of the kills at which the gift marks stand.
constexpr float kFirstGift = 0.45f;
constexpr float kSecondGift = 0.9f;

/// Height of the style rank's icon.
constexpr float kRankIconHeight = 70;

/// Where an opened chest waits out of sight.
constexpr Vec2 kFarAway{2000, 2000};

// Without game data the player counts as having no VIP, so ClaimBonus then needs an available
// video.
bool IsVip2() {
    return GameData::Instance() && GameData::Instance()->ProgressGroup().Vip2();
}

Asset<Sprite> CommonIcon(std::string_view name) {
    return AssetsCollection::Instance().iconCommon.GetAsset(name);
}

}  // namespace

void PanelGameOver::Describe(Fields<PanelGameOver>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("mStarsBar", &PanelGameOver::mStarsBar);
    fields.Add("mTimeRecord", &PanelGameOver::mTimeRecord);
    fields.Add("mLevelRecord", &PanelGameOver::mLevelRecord);
    fields.Add("mKillsRecord", &PanelGameOver::mKillsRecord);
    fields.Add("mStagesRecord", &PanelGameOver::mStagesRecord);
    fields.Add("mRescuesRecord", &PanelGameOver::mRescuesRecord);
    fields.Add("m_StylistRecord", &PanelGameOver::m_StylistRecord);
    fields.Add("m_ImgStylist", &PanelGameOver::m_ImgStylist);
    fields.Add("mContent", &PanelGameOver::mContent);
    fields.Add("m_BonusSlot", &PanelGameOver::m_BonusSlot);
    fields.Add("mListReward", &PanelGameOver::mListReward);
    fields.Add("mBtnMainMenu", &PanelGameOver::mBtnMainMenu);
    fields.Add("m_ProgressBar", &PanelGameOver::m_ProgressBar);
    fields.Add("m_ImgGiftBox1", &PanelGameOver::m_ImgGiftBox1);
    fields.Add("m_ImgGiftBox2", &PanelGameOver::m_ImgGiftBox2);
    fields.Add("m_BtnLeaderboard", &PanelGameOver::m_BtnLeaderboard);
    fields.Add("m_LeaderboardNoti", &PanelGameOver::m_LeaderboardNoti);
}

void PanelGameOver::OnValidate() {
    TesselonPanel::OnValidate();
    // Only an empty reference is filled, so a bar assigned by hand is kept.
    if (!mStarsBar) mStarsBar = Owner().GetComponentInChildren<ProgressBar>();
}

void PanelGameOver::OnStart() {
    mBtnMainMenu->onClick.Add(this, &PanelGameOver::BtnMainMenu_Pressed);
    m_BtnLeaderboard->onClick.Add(this, &PanelGameOver::BtnLeaderboard_Pressed);
}

void PanelGameOver::OnEnable() {
    // The lock lasts until BtnMainMenu_Pressed releases it with Lock(false).
    Lock(true);
    Refresh();
}

float PanelGameOver::KillProgress(int killed, int total) {
    // The casts come before the division, as whole numbers would give 0 for anything short of the
    // total: 45 of 100 gives 0.45. A total of 0 gives 0 instead of dividing by it.
    return total > 0 ? static_cast<float>(killed) / static_cast<float>(total) : 0;
}

void PanelGameOver::Refresh() {
    const Ref<Battle> battle = Battle::Instance();
    if (!battle || !battle->BattleStats()) return;
    const BattleStatistics& stats = *battle->BattleStats();
    const Ref<PlayerController> hero = Battle::Player();

    const int killed = stats.GetRealTotalEnemiesDied();
    const int areas = stats.CountAreasCompleted();
    // An endless run that wasn't won has no end to measure against, so it shows plain counts and
    // no bar. Every other run shows counts against totals, such as 30/40.
    const bool planned = stats.mode != BattleMode::Endless || battle->CurState() == BattleState::Victory;
    m_ProgressBar->Owner().SetActive(planned);
    if (planned) {
        mKillsRecord->SetValue(Format("{0}/{1}", killed, stats.GetCurTotalEnemies()));
        mStagesRecord->SetValue(Format("{0}/{1}", areas, stats.areaStats.Count()));
    } else {
        mKillsRecord->SetValue(ToText(killed));
        mStagesRecord->SetValue(ToText(areas));
    }

    const StylistStats& style = battle->stylist;
    const int rank = static_cast<int>(style.highestType);
    m_StylistRecord->Owner().SetActive(rank > 0);
    // Rank 0 means no style rank and hides the line. The icons start at rank 1, so rank 1 reads
    // index 0.
    if (rank > 0) {
        m_StylistRecord->SetValue(Format("{0} pt", style.highestPoint));
        const Asset<Sprite> icon = AssetsCollection::Instance().stylistRankIcons.GetAsset(rank - 1);
        m_ImgStylist->SetSprite(icon);
        // The icon keeps its height of 70 and takes its width from the sprite's proportions: a
        // sprite of 200 by 100 is drawn 140 by 70. A missing icon counts as a square, and a height
        // below 1 is raised to 1 so that the division holds.
        const Vec2 size = icon ? icon->Size() : Vec2(kRankIconHeight);
        m_ImgStylist->Rect().SetSize({kRankIconHeight * size.x / std::max(size.y, 1.0f), kRankIconHeight});
    }

    // The stored level counts from zero, so a stored 4 is shown as 5. Without a hero the line
    // shows 1.
    mLevelRecord->SetValue(ToText(hero ? hero->record.level + 1 : 1));
    mTimeRecord->SetValue(TimeHelper::FormatMMss(stats.elapsedTime, true));
    int chests = 0;
    int chestsPlanned = 0;
    stats.GetChestDrop(chests, chestsPlanned);
    mRescuesRecord->SetValue(Format("{0}/{1}", chests, chestsPlanned));

    const float progress = KillProgress(killed, stats.GetCurTotalEnemies());
    // Refresh can run again while the bar is still filling; stopping the earlier tween keeps two
    // of them from writing the bar at once.
    m_Tweener.Kill();
    m_Tweener = Tweens::Value(this, 0.0f, progress, kProgressDuration, Bind(this, &PanelGameOver::ShowProgress))
                    .SetUnscaled()
                    .OnComplete(Bind(this, [this, progress] { ShowProgress(progress); }));
    // The bar is emptied at once, so a panel that is enabled again doesn't show its old fill
    // before the tween's first step.
    ShowProgress(0);

    // Nothing to reveal closes the band of the rewards and the bonus, rather than leaving it empty.
    m_Earned = EarnedAnything(*battle);
    mContent->Owner().SetActive(m_Earned);
    if (m_BonusSlot) m_BonusSlot->SetActive(m_Earned);

    StartRoutine(IEShowRewards());
    PlaceGiftMarks(stats.mode == BattleMode::Campaign ? progress : -1);
}

// The value is a share of 1: 0.456 fills the bar to that point and reads as 46%. The bar's label
// is optional.
void PanelGameOver::ShowProgress(float value) {
    mStarsBar->SetFillAmount(value);
    if (mStarsBar->txtProgessValue) mStarsBar->txtProgessValue->SetText(Format("{0}%", Math::RoundToInt(value * 100)));
}

int PanelGameOver::GiftMark(float progress) {
    // The higher mark is tested first, since a progress past it also passes the lower one. So 0.95
    // gives 2, 0.5 gives 1, and 0.44 or a negative progress gives 0.
    if (progress >= kSecondGift) return 2;
    return progress >= kFirstGift ? 1 : 0;
}

void PanelGameOver::PlaceGiftMarks(float progress) {
    // A negative progress stands for a special mode, which has no gifts.
    const float width = mStarsBar->Owner().GetComponent<RectTransform>()->Width();
    // The marks are placed by the bar's current width: on a bar 400 wide they stand at 180 and
    // 360. At most one of them is active, the highest reached.
    m_ImgGiftBox1->Rect().SetAnchoredPosition({kFirstGift * width, 0});
    m_ImgGiftBox2->Rect().SetAnchoredPosition({kSecondGift * width, 0});
    m_ImgGiftBox1->Owner().SetActive(GiftMark(progress) == 1);
    m_ImgGiftBox2->Owner().SetActive(GiftMark(progress) == 2);
}

// These tests must match the ones in IEShowRewards. If this said yes to something the reveal
// skips, an empty band would open; if it said no to something the reveal shows, that reward would
// never appear.
bool PanelGameOver::EarnedAnything(const Battle& battle) {
    const BattleStatistics& stats = *battle.BattleStats();
    if (battle.EarnedPlayerExp(battle.CurState() == BattleState::Victory) > 0) return true;
    for (const auto& [id, amount] : stats.GetCurrenciesCollected())
        if (Math::FloorToInt(amount) != 0) return true;
    int chests = 0;
    int chestsPlanned = 0;
    stats.GetChestDrop(chests, chestsPlanned);
    return chests > 0;
}

Ref<RewardView> PanelGameOver::ObtainRewardView() {
    const Ref<RewardView> view = ComponentExtension::Obtain(mListReward, &mContent->Owner());
    view->Owner().SetActive(true);
    return view;
}

Ref<RewardView> PanelGameOver::ShowReward(Asset<Sprite> icon, int value) {
    const Ref<RewardView> view = ObtainRewardView();
    view->Init(std::move(icon), value);
    // This comes after Init because it takes over the value label and starts it again from 0.
    CountUp(*view, value);
    PlayRewardSound();
    return view;
}

// Rounds each step of the tween down, so 7.8 on the way to 10 reads 7. The callback holds the
// label by reference, which is why both the tween and the callback are bound to that label.
void PanelGameOver::CountUp(RewardView& view, int value) {
    Label& label = *view.txtValue;
    label.SetText("0");
    Tweens::Value(&label, 0.0f, static_cast<float>(value), kCountUp, Bind(&label, [&label](float shown) {
        label.SetText(ToText(Math::FloorToInt(shown)));
    })).SetUnscaled();
}

Routine PanelGameOver::IEShowRewards() {
    BeforeRewardsShow();
    // Views from an earlier reveal go back to the pool first, so a second Refresh doesn't add to
    // the old row.
    ComponentExtension::Free(mListReward);
    // Refresh has switched mContent off in this case, so the wait below would not end; the buttons
    // are brought back straight away instead.
    if (!m_Earned) {
        AfterRewardsShow();
        co_return;
    }
    co_await Until(Bind(this, [this] { return mContent->Owner().IsActive(); }));

    const Ref<Battle> battle = Battle::Instance();
    if (!battle) co_return;
    // The routine holds its own share of the statistics, which keeps them alive over the waits
    // below.
    const Shared<BattleStatistics> stats = battle->BattleStats();

    const int exp = battle->EarnedPlayerExp(battle->CurState() == BattleState::Victory);
    if (exp > 0) {
        ShowReward(CommonIcon("icon_xp"), exp);
        co_await RealSeconds(kRewardStep);
    }
    // The copy into an ordered map shows the currencies by rising id, and keeps the loop
    // independent of changes to the collected amounts during its waits.
    for (const auto& [id, amount] : OrderedMap<int, float>(stats->GetCurrenciesCollected())) {
        const int whole = Math::FloorToInt(amount);
        if (whole == 0) continue;
        const Ref<RewardView> view = ObtainRewardView();
        view->Init(RewardInfo(IDs::REWARD_CURRENCY, id, static_cast<float>(whole)));
        CountUp(*view, whole);
        PlayRewardSound();
        co_await RealSeconds(kRewardStep);
    }

    int chests = 0;
    int chestsPlanned = 0;
    stats->GetChestDrop(chests, chestsPlanned);
    // Without a chest there is nothing to open, so the reveal ends here and the buttons return.
    if (chests == 0) {
        AfterRewardsShow();
        co_return;
    }
    const Ref<RewardView> chest = ObtainRewardView();
    chest->Init(CommonIcon("Icon_Chest"), chests);
    co_await RealSeconds(kChestStep);

    // The chest bursts open, and what it held takes its place.
    auto transformed = MakeShared<bool>(false);
    chest->GetComponent<Animator>()->SetTrigger("Transform");
    chest->GetComponent<AnimationEventsListener>()->callback.Set(
        Bind(chest, [chest, transformed, this](const std::string&) {
            // The event's name isn't looked at: the first event moves the chest away, and later
            // ones do nothing.
            if (*transformed) return;
            // Moving the chest to the root panel takes it out of mContent without switching it
            // off, and the position then puts it out of sight.
            chest->Owner().SetParent(&GetRootPanel()->Owner(), Keep::LocalPose);
            chest->Owner().GetComponent<RectTransform>()->SetAnchoredPosition(kFarAway);
            *transformed = true;
        }));
    // If no animation event comes, the reveal goes on after two real seconds; otherwise the
    // buttons would stay hidden and the player couldn't leave.
    const double giveUpAt = Time::UnscaledElapsed() + kChestOpening;
    co_await Until([transformed, giveUpAt] { return *transformed || Time::UnscaledElapsed() >= giveUpAt; });

    // The claimed list may be absent, which counts as empty. The loop runs over a copy, so its
    // waits can't leave it on a list that has changed.
    for (const RewardInfo& reward : stats->rescueRewardsClaimed.value_or(RewardList{})) {
        const Ref<RewardView> view = ObtainRewardView();
        view->Init(reward);
        view->GetComponent<Animator>()->SetTrigger("Show");
        PlayRewardSound();
        co_await RealSeconds(kRescuedStep);
    }
    AfterRewardsShow();
}

// An override should call this version too, as it hides what AfterRewardsShow later restores. The
// leaderboard notice is the exception: it stays off unless a subclass switches it on.
void PanelGameOver::BeforeRewardsShow() {
    mBtnMainMenu->Owner().SetActive(false);
    m_BtnLeaderboard->Owner().SetActive(false);
    m_LeaderboardNoti->SetActive(false);
}

void PanelGameOver::AfterRewardsShow() {
    mBtnMainMenu->Owner().SetActive(true);
    m_BtnLeaderboard->Owner().SetActive(true);
}

void PanelGameOver::OfferBonus(int exp, Ref<Button> claim, Ref<RectTransform> container) {
    // Both lists start empty, so a repeated offer replaces the earlier one and nothing is granted
    // twice.
    m_BonusRewards = {};
    m_BonusRewardsView = {};
    // Adds to both lists together, so a reward and its view share an index. The view comes from
    // the pool under mContent and waits in the container until it is claimed.
    const auto park = [&](const Ref<RewardView>& view, const RewardInfo& reward) {
        m_BonusRewards.push_back(reward);
        m_BonusRewardsView.push_back(view);
        view->Owner().SetParent(&container->Owner(), Keep::LocalPose);
    };
    if (exp > 0) {
        const Ref<RewardView> view = ObtainRewardView();
        view->Init(CommonIcon("icon_xp"), exp, 0, true);
        park(view, RewardInfo(IDs::REWARD_EXP, 1, static_cast<float>(exp)));
    }
    const Ref<Battle> battle = Battle::Instance();
    // Of the currencies only gold is offered again, in whole units: 12.8 collected gives a bonus
    // of 12, and less than one gives none.
    for (const auto& [id, amount] : OrderedMap<int, float>(battle->BattleStats()->GetCurrenciesCollected())) {
        // Amounts are whole, as they are granted.
        if (id != IDs::CURRENCY_G_COIN || Math::FloorToInt(amount) == 0) continue;
        const RewardInfo gold(IDs::REWARD_CURRENCY, IDs::CURRENCY_G_COIN, static_cast<float>(Math::FloorToInt(amount)));
        const Ref<RewardView> view = ObtainRewardView();
        view->Init(gold, true, true);
        park(view, gold);
    }
    // IEBonusEffect switches the button off after a claim, so each new offer has to switch it on
    // again.
    claim->SetInteractable(true);
    claim->Owner().Parent()->SetActive(!m_BonusRewards.empty());
}

void PanelGameOver::ClaimBonus(Ref<Button> claim) {
    // VIP tier 2 passes without an available video. Nothing is granted here; that waits for the
    // callback to report success.
    if (!AdsHelper::IsRewardedVideoAvailable() && !IsVip2()) {
        if (const Ref<GamePanel> root = GamePanel::Instance())
            root->ShowWarningToastMessage(LocalizationCommon::Get(LocalizationCommon::ADS_UNAVAILABLE));
        return;
    }
    AdsHelper::ShowVideoRewardedAd("rewards_bonus",
                                   Bind(this,
                                        [this, claim](bool success) {
                                            // Claimed once: the views have left the offer by a second answer.
                                            if (!success || m_BonusRewards.empty()) return;
                                            // Also set for a VIP claim that needed no video, so
                                            // BtnMainMenu_Pressed shows no interstitial after
                                            // either.
                                            m_WatchedAds = true;
                                            // The exchange empties the list while handing it over,
                                            // which is what makes the check above turn away a
                                            // second answer.
                                            LogicAPI::CollectRewards(std::exchange(m_BonusRewards, {}), true);
                                            StartLastingRoutine(IEBonusEffect(claim));
                                        }),
                                   IsVip2());
}

Routine PanelGameOver::IEBonusEffect(Ref<Button> claim) {
    claim->SetInteractable(false);
    // The loop runs over a copy, since OfferBonus can replace the list during the waits. Each view
    // leaves the offer only after its effect: experience and gold together take about 0.3 seconds.
    for (const Ref<RewardView>& view : List<Ref<RewardView>>(m_BonusRewardsView)) {
        PlayRewardSound();
        view->PlayBonusEffect();
        const double until = Time::UnscaledElapsed() + kBonusStep;
        co_await Until([until] { return Time::UnscaledElapsed() >= until; });
        view->Owner().SetParent(&mContent->Owner(), Keep::LocalPose);
    }
    // The button's parent is hidden as a whole, the same object that OfferBonus shows.
    claim->Owner().Parent()->SetActive(false);
}

void PanelGameOver::BtnLeaderboard_Pressed() {
    const Ref<Battle> battle = Battle::Instance();
    const Ref<GamePanel> root = GamePanel::Instance();
    if (!battle || !root) return;
    // Only the campaign's ranking depends on a map and its difficulty; the other two modes have
    // one of their own.
    switch (battle->BattleStats()->mode) {
        case BattleMode::Campaign:
            root->ShowPanelLeaderboard(battle->BattleStats()->mapId, GameData::Instance()->MapsGroup().hardMode);
            break;
        case BattleMode::BossRush: root->ShowLeaderboardBossRush(); break;
        case BattleMode::Endless: root->ShowPanelLeaderboardEndless(); break;
    }
}

void PanelGameOver::BtnMainMenu_Pressed() {
    const Ref<Battle> battle = Battle::Instance();
    const Ref<GameData> save = GameData::Instance();
    // Without a battle the mode falls back to the campaign, which leaves the saved special runs
    // below untouched.
    const BattleMode mode = battle ? battle->BattleStats()->mode : BattleMode::Campaign;
    if (save && mode == BattleMode::BossRush) {
        save->lastBossRushBattleStats->SetValue(nullptr);
        save->lastBossRushHeroProfile->SetValue({});
    } else if (save && mode == BattleMode::Endless) {
        save->lastEndlessBattleStats->SetValue(nullptr);
        save->lastEndlessHeroProfile->SetValue({});
    }
    // The tween writes to this panel's bar, so it is stopped before the scene goes away.
    m_Tweener.Kill();
    Lock(false);
    // The time scale is global, and the home scene would otherwise start with the one the battle
    // left.
    Time::SetScale(1);

    // Read now: the battle is gone by the time the home scene is in place.
    const int mapId = battle ? battle->BattleStats()->mapId : 0;
    const bool watchedAds = m_WatchedAds;
    const bool win = IsWin();
    // The callback takes plain values and not the panel, which belongs to the scene being left. It
    // fetches the game data again for the same reason.
    SceneLoader::LoadSceneAsync("SceneHome", false, true, nullptr, [mapId, watchedAds, win] {
        const Ref<GameData> save = GameData::Instance();
        // No interstitial follows map 1 or a run in which m_WatchedAds was set, whatever the
        // configuration allows.
        if (!save || !save->ConfigGroup().CanShowInterstitial() || mapId == 1 || watchedAds) return;
        if (!(win ? RemoteConfig::EnableInterstitialVictory() : RemoteConfig::EnableInterstitialDefeat())) return;
        if (save->ProgressGroup().Vip1()) return;

        const bool ready = AdsHelper::IsInterstitialReady();
        const std::string placement = win ? "victory_panel" : "defeat_panel";
        // Logged whether or not an ad is ready, so the event counts chances to show one, not ads
        // shown.
        QBackendAnalytics::LogEvent(
            "show_interstitial_ads", List<std::string>{"has_ads", "internet_available", "placement"},
            List<std::string>{ready ? "True" : "False", LogicAPI::HasInternet() ? "True" : "False", placement});
        AdsHelper::ShowInterstitialAd(placement);
        // The time is noted only when an ad was ready, so a missed chance leaves the last one as
        // it was.
        if (ready) save->ConfigGroup().SetLastTimeShowInterstitial();
    });
}

}  // namespace BW::UI
