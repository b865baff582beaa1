/*
 * Holds a lost battle open for a short revive window and then moves on to the results. Each
 * enabling calls Open, which picks the buttons from the revives the hero's record shows as used,
 * and OnUpdate counts the window down. A revive button leads to Revive, which unlocks the panel
 * and returns to the battle; a timeout or giving up leads to CloseWindow, which runs the callback
 * from Init and refreshes the results. m_WindowOpen guards these paths, so a late press or advert
 * answer has no effect once one was taken. The bonus is offered after the rewards are shown.
 */
#include "screens/battle/results/PanelDefeat.h"

#include "battle/flow/Battle.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/progress/ProgressGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "localization/LocalizationCommon.h"
#include "screens/battle/root/GamePanel.h"
#include "services/BackEnds.h"
#include "services/analytics/QBackendAnalytics.h"
#include "ui/adverts/AdsHelper.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelDefeat);

namespace {

/// The share of the run's experience that the bonus gives again.
constexpr float kBonusExpShare = 0.5f;

/// A player who fired the skill this rarely is told how.
constexpr int kFewSkillUses = 4;

/// Seconds that one press of skip takes off the countdown.
constexpr float kSkipStep = 1;

/// The tutorial map, where no bonus is offered and the first battle can always go on.
constexpr int kFirstMap = 1;

bool IsVip2() {
    return GameData::Instance() && GameData::Instance()->ProgressGroup().Vip2();
}

}  // namespace

void PanelDefeat::Describe(Fields<PanelDefeat>& fields) {
    fields.Base<PanelGameOver>();
    fields.Add("mCountdownWindow", &PanelDefeat::mCountdownWindow);
    fields.Add("mFinalWindow", &PanelDefeat::mFinalWindow);
    fields.Add("mTxtCoutdown", &PanelDefeat::mTxtCoutdown);
    fields.Add("m_ImgCountdown", &PanelDefeat::m_ImgCountdown);
    fields.Add("mBtnReviveByGems", &PanelDefeat::mBtnReviveByGems);
    fields.Add("mBtnReviveByAds", &PanelDefeat::mBtnReviveByAds);
    fields.Add("m_BtnFreeReive", &PanelDefeat::m_BtnFreeReive);
    fields.Add("m_BtnGiveUp", &PanelDefeat::m_BtnGiveUp);
    fields.Add("m_BtnSkipCountdown", &PanelDefeat::m_BtnSkipCountdown);
    fields.Add("m_BtnTutorialContinue", &PanelDefeat::m_BtnTutorialContinue);
    fields.Add("m_TxtTip", &PanelDefeat::m_TxtTip);
    fields.Add("m_BtnClaimBonus", &PanelDefeat::m_BtnClaimBonus);
    fields.Add("m_BonusRewardsContainer", &PanelDefeat::m_BonusRewardsContainer);
}

void PanelDefeat::OnStart() {
    PanelGameOver::OnStart();
    mBtnReviveByGems->onClick.Add(this, &PanelDefeat::BtnReviveByGems_Pressed);
    mBtnReviveByAds->onClick.Add(this, &PanelDefeat::BtnReviveByAds_Pressed);
    m_BtnFreeReive->onClick.Add(this, &PanelDefeat::BtnFreeRevive_Pressed);
    m_BtnGiveUp->onClick.Add(this, &PanelDefeat::BtnGiveUp_Pressed);
    m_BtnSkipCountdown->onClick.Add(this, &PanelDefeat::BtnSkipCountdown_Pressed);
    m_BtnTutorialContinue->onClick.Add(this, &PanelDefeat::BtnTutorialContinue_Pressed);
    m_BtnClaimBonus->onClick.Add(this, &PanelDefeat::BtnClaimBonus_Pressed);
    if (const Ref<Label> price = mBtnReviveByGems->Owner().GetComponentInChildren<Label>()) {
        price->SetText(ToText(REVIVE_GEMS));
    }
    // The event ends the pause of the countdown when a video is hidden or fails to display, even
    // if no result comes.
    BackEnds::Get().adverts->onEvent.Add(this, &PanelDefeat::OnAdvertEvent);
}

void PanelDefeat::Init(Action<> onCompleted) {
    m_OnCompleted = std::move(onCompleted);
    m_TxtTip->SetText(Tip());
    // A root that pushes first and hands the callback over after finds the window closed already.
    if (std::exchange(m_ClosedWithoutCallback, false) && m_OnCompleted) std::exchange(m_OnCompleted, {})();
}

void PanelDefeat::OnEnable() {
    Open();
}

std::string PanelDefeat::Tip() const {
    const Ref<PlayerController> hero = Battle::Player();
    // The first match wins. At 4 uses the gesture is still explained, at 5 the weapon is looked at
    // next, and the skill tip is the fallback.
    if (hero && hero->record.triggerSkillCount <= kFewSkillUses) {
        return LocalizationCommon::Get(LocalizationCommon::TIP_SKILL_GESTURE);
    }
    if (GameData::Instance() && GameData::Instance()->EquipmentsGroupV2().Upgradable()) {
        return LocalizationCommon::Get(LocalizationCommon::TIP_UPGRADE_WEAPON);
    }
    return LocalizationCommon::Get(LocalizationCommon::TIP_UPGRADE_SKILL);
}

void PanelDefeat::Open() {
    Lock(true);
    m_TxtTip->SetText(Tip());
    m_ClosedWithoutCallback = false;
    m_WatchingVideo = false;
    const Ref<PlayerController> hero = Battle::Player();
    const Ref<Battle> battle = Battle::Instance();
    if (!hero || !battle) return;
    const HeroRecord& record = hero->record;
    const bool freeRevive = GameData::Instance() && GameData::Instance()->ProgressGroup().FreeRevive();
    const int playerLevel = GameData::Instance() ? GameData::Instance()->ProgressGroup().PlayerLevel() : 0;

    m_BtnTutorialContinue->Owner().SetActive(false);
    // The free and the advert revive share usedAdsToRevive, so at most one of their buttons shows
    // and using either spends both. After a revive by gems, the next defeat shows the advert or
    // free button together with the give-up button, which needs one revive spent.
    mBtnReviveByGems->Owner().SetActive(!record.usedGemToRevive);
    m_BtnFreeReive->Owner().SetActive(!record.usedAdsToRevive && freeRevive);
    mBtnReviveByAds->Owner().SetActive(!record.usedAdsToRevive && !freeRevive);
    m_BtnGiveUp->Owner().SetActive(record.usedGemToRevive || record.usedAdsToRevive);

    // Without GameData the level counts as 0, which passes the test.
    m_FirstBattle = battle->BattleStats()->mapId == kFirstMap && playerLevel <= 1;
    if (m_FirstBattle) {
        ShowWindow();
        // Must follow ShowWindow, which sets the countdown to 10.
        m_Countdown = FIRST_BATTLE_COUNTDOWN;
        mBtnReviveByGems->Owner().SetActive(false);
        m_BtnFreeReive->Owner().SetActive(false);
        mBtnReviveByAds->Owner().SetActive(false);
        m_BtnGiveUp->Owner().SetActive(false);
        m_BtnTutorialContinue->Owner().SetActive(true);
    } else if (record.usedGemToRevive && record.usedAdsToRevive) {
        // With both revives spent there is no window to show, so the results come at once.
        CloseWindow();
    } else {
        ShowWindow();
    }
    ShowCountdown();
}

void PanelDefeat::ShowCountdown() {
    // Rounded, so 9.6 shows as 10, and 0.4 as 0 while the window is still open.
    mTxtCoutdown->SetText(ToText(Math::RoundToInt(m_Countdown)));
    if (!m_ImgCountdown) return;
    // The fill is relative to the window's own length: 5 of 10 and 15 of 30 seconds both give 0.5.
    const float full = m_FirstBattle ? FIRST_BATTLE_COUNTDOWN : COUNTDOWN;
    m_ImgCountdown->SetFillAmount(m_Countdown / full);
}

void PanelDefeat::ShowWindow() {
    mFinalWindow->SetActive(false);
    mCountdownWindow->SetActive(true);
    m_Countdown = COUNTDOWN;
    m_WindowOpen = true;
}

void PanelDefeat::CloseWindow() {
    // Cleared before the callback runs, so that a press or an advert answer during it finds the
    // window closed. The callback is taken out of m_OnCompleted before the call and cannot run
    // twice; without one, the closing is noted for Init to catch up on.
    m_WindowOpen = false;
    mFinalWindow->SetActive(true);
    mCountdownWindow->SetActive(false);
    m_Countdown = 0;
    if (m_OnCompleted) {
        std::exchange(m_OnCompleted, {})();
    } else {
        m_ClosedWithoutCallback = true;
    }
    Refresh();
}

void PanelDefeat::OnUpdate() {
    if (!m_WindowOpen || !mCountdownWindow->IsActive() || m_WatchingVideo) return;
    // Unscaled, so the window also runs down while the game's time is slowed or stopped.
    m_Countdown -= Time::UnscaledDelta();
    if (m_Countdown <= 0) {
        m_Countdown = 0;
        CloseWindow();
    }
    ShowCountdown();
}

void PanelDefeat::OnAdvertEvent(AdvertFormat format, AdvertEvent event) {
    if (format != AdvertFormat::Rewarded) return;
    if (event == AdvertEvent::Hidden || event == AdvertEvent::DisplayFailed) m_WatchingVideo = false;
}

void PanelDefeat::BtnSkipCountdown_Pressed() {
    if (m_BtnTutorialContinue->Owner().IsActiveSelf() || !m_WindowOpen) return;
    // Closing is left to the next OnUpdate: a press at 0.6 gives -0.4, which is set to 0 there.
    m_Countdown -= kSkipStep;
}

void PanelDefeat::BtnGiveUp_Pressed() {
    if (m_WindowOpen) CloseWindow();
}

void PanelDefeat::BtnReviveByGems_Pressed() {
    if (!m_WindowOpen) return;
    // The window is tested before paying, so a press after it closed costs no gems. A failed
    // payment leaves the window and its countdown running.
    if (!GameData::Instance()->CurrenciesGroup().PayGem(REVIVE_GEMS, true)) {
        if (const Ref<GamePanel> root = GamePanel::Instance())
            root->ShowToastMessage(LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_GEM));
        return;
    }
    Battle::Player()->record.usedGemToRevive = true;
    Revive();
    QBackendAnalytics::LogEvent("pay_to_revive");
}

void PanelDefeat::BtnReviveByAds_Pressed() {
    if (!m_WindowOpen) return;
    if (!AdsHelper::IsRewardedVideoAvailable() && !IsVip2()) {
        if (const Ref<GamePanel> root = GamePanel::Instance())
            root->ShowWarningToastMessage(LocalizationCommon::Get(LocalizationCommon::ADS_UNAVAILABLE));
        return;
    }
    const bool skip = IsVip2();
    const bool started = AdsHelper::ShowVideoRewardedAd("defeat_panel",
                                                        Bind(this,
                                                             [this](bool success) {
                                                                 m_WatchingVideo = false;
                                                                 // The window may have closed meanwhile: the defeat
                                                                 // stands.
                                                                 if (!success || !m_WindowOpen) return;
                                                                 m_WatchedAds = true;
                                                                 Battle::Player()->record.usedAdsToRevive = true;
                                                                 Revive();
                                                             }),
                                                        skip);
    // An answer given during the call may have revived the hero already; the closed window then
    // keeps the pause from being set. With the VIP skip the countdown is not paused.
    if (started && !skip && m_WindowOpen) m_WatchingVideo = true;
}

void PanelDefeat::BtnFreeRevive_Pressed() {
    if (!m_WindowOpen) return;
    m_WatchedAds = true;
    Battle::Player()->record.usedAdsToRevive = true;
    Revive();
}

void PanelDefeat::BtnTutorialContinue_Pressed() {
    // Spends neither revive, so a later defeat can still offer both.
    if (m_WindowOpen) Revive();
}

void PanelDefeat::Revive() {
    // The window is over; only a fresh opening starts another countdown.
    m_WindowOpen = false;
    m_WatchingVideo = false;
    // m_OnCompleted is not run here, since the defeat does not stand; it stays held until a later
    // closing or another Init.
    Lock(false);
    Battle::Instance()->Revive();
}

void PanelDefeat::BeforeRewardsShow() {
    PanelGameOver::BeforeRewardsShow();
    mBtnMainMenu->Owner().SetActive(false);
    // The button's parent is switched, so whatever shares that container hides with it.
    m_BtnClaimBonus->Owner().Parent()->SetActive(false);
    m_BtnGiveUp->Owner().SetActive(false);
}

void PanelDefeat::AfterRewardsShow() {
    PanelGameOver::AfterRewardsShow();
    const Ref<Battle> battle = Battle::Instance();
    // Emptied first, so that a bonus from an earlier opening is gone even on the map that offers
    // none.
    m_BonusRewards = {};
    m_BonusRewardsView = {};
    if (battle->BattleStats()->mapId == kFirstMap) {
        m_BtnClaimBonus->Owner().Parent()->SetActive(false);
        return;
    }
    // Rounded down: 75 points of experience give 37.5 and so a bonus of 37.
    const int exp = Math::FloorToInt(static_cast<float>(battle->BattleStats()->GetPlayerExp(false)) * kBonusExpShare);
    OfferBonus(exp, m_BtnClaimBonus, m_BonusRewardsContainer);
}

void PanelDefeat::BtnClaimBonus_Pressed() {
    ClaimBonus(m_BtnClaimBonus);
}

}  // namespace BW::UI
