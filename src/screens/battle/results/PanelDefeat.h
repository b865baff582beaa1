#pragma once

#include "screens/battle/results/PanelGameOver.h"
#include "services/adverts/AdvertService.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace BW::UI {

/// The results of a lost battle, after a window in which the hero may be revived: once for gems and once for an
/// advert (free for VIP players) a run. In the very first battle the window only offers to go on.
class PanelDefeat final : public PanelGameOver {
public:
    static constexpr int REVIVE_GEMS = 16;

    /// Seconds of the revive window.
    static constexpr float COUNTDOWN = 10;
    static constexpr float FIRST_BATTLE_COUNTDOWN = 30;

    static void Describe(Fields<PanelDefeat>& fields);

    using PanelGameOver::Init;

    /// Before the push, which decides on the window: `onCompleted` saves the defeat, and runs once, when the window
    /// closes unused.
    void Init(Action<> onCompleted);

    bool IsWin() const override { return false; }

    /// Whether the revive window is open.
    bool ReviveWindowOpen() const { return m_WindowOpen; }
    float Countdown() const { return m_Countdown; }

    void BtnReviveByGems_Pressed();
    void BtnReviveByAds_Pressed();
    void BtnFreeRevive_Pressed();
    void BtnGiveUp_Pressed();
    void BtnSkipCountdown_Pressed();
    void BtnTutorialContinue_Pressed();
    void BtnClaimBonus_Pressed();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void BeforeRewardsShow() override;
    void AfterRewardsShow() override;

private:
    void Open();
    std::string Tip() const;
    void ShowWindow();
    void CloseWindow();
    void Revive();
    void ShowCountdown();
    void OnAdvertEvent(AdvertFormat format, AdvertEvent event);

    Ref<SceneObject> mCountdownWindow;
    Ref<SceneObject> mFinalWindow;
    Ref<Label> mTxtCoutdown;

    /// Optional: a ring that empties with the countdown.
    Ref<Image> m_ImgCountdown;
    Ref<Button> mBtnReviveByGems;
    Ref<Button> mBtnReviveByAds;
    Ref<Button> m_BtnFreeReive;
    Ref<Button> m_BtnGiveUp;
    Ref<Button> m_BtnSkipCountdown;
    Ref<Button> m_BtnTutorialContinue;
    Ref<Label> m_TxtTip;
    float m_Countdown = 0;
    Ref<Button> m_BtnClaimBonus;
    Ref<RectTransform> m_BonusRewardsContainer;
    Action<> m_OnCompleted;

    /// Between showing the window and closing it; a revive or the end of the countdown closes it once.
    bool m_WindowOpen = false;

    /// Set while a rewarded video plays; its time does not count.
    bool m_WatchingVideo = false;

    /// Only the continue button of the very first battle is offered.
    bool m_FirstBattle = false;

    /// The window of this opening closed before a callback was handed over.
    bool m_ClosedWithoutCallback = false;
};

}  // namespace BW::UI
