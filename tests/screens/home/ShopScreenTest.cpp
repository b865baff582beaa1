/*
 * Builds the canvas, root and popups on which the shop and reward tests run, and carries out their
 * restarts, videos and claims. The constructor and both ways of restarting go through BuildScreen,
 * so afterwards root, popups and calls are new, and a panel opened earlier has to be opened again.
 * The lists of toasts and bubbles are not cleared by it.
 */
#include "screens/home/ShopScreenTest.h"

#include "engine/scene/Templates.h"
#include "screens/home/rewards/PopupTimeChest.h"
#include "screens/home/shop/ShopCalls.h"
#include "services/adverts/AdMediationProvider.h"
#include "ui/popups/HomeCalls.h"
#include "ui/popups/PopupRewards.h"

namespace BW {

void ShopScreenTest::BuildScreen() {
    m_Canvas = Spawn(R"({"extends": ["UI/Styles/Canvases#Screen", "UI/Styles/Canvases#Backdrop"], "name": "Canvas"})");
    m_Root = Show<PanelController>(R"({"PanelController": {}, "RectTransform": {"anchor": "stretch"}})");
    m_PopupRewards = Templates::Load<UI::PopupRewards>("UI/Common/PopupRewards");
    m_PopupTimeChest = Templates::Load<UI::PopupTimeChest>("UI/Home/Rewards/PopupTimeChest");

    // The calls capture this and look up the root and the popups when they are made, so they use
    // whatever BuildScreen set last.
    HomeCalls::Get().showWarningToast = [this](std::string text) { m_Toasts.push_back(std::move(text)); };
    UI::ShopCalls& calls = UI::ShopCalls::Get();
    calls.showPopupRewards = [this](RewardList rewards) { m_Root->PushPanelToTop(m_PopupRewards)->Init(rewards); };
    calls.showMessageBubble = [this](Ref<RectTransform>, std::string text, Vec2) { m_Bubbles.push_back(text); };
    calls.showPopupTimeChest = [this](Shared<TimeGiftData> chest) {
        m_Root->PushPanelToTop(m_PopupTimeChest)->Init(std::move(chest));
    };
}

void ShopScreenTest::SaveAndRestart() {
    RunSeconds(6);
    KillAndRelaunch();
    BuildScreen();
}

void ShopScreenTest::ComeBackAfter(double seconds) {
    Relaunch({.seconds = seconds});
    BuildScreen();
}

void ShopScreenTest::LoadVideos() {
    AdMediationProvider::Instance().Init();
    RunSeconds(1);
}

void ShopScreenTest::WatchVideo(const std::string& button) {
    m_Pilot.Run("tap " + button + "\n wait 7");
}

void ShopScreenTest::CloseVideoEarly(const std::string& button) {
    // The advert is closed one second in, well before the 7 seconds that WatchVideo allows for a
    // whole one.
    m_Pilot.Run("tap " + button + "\n wait 1 \n tap BtnCloseAdvert \n wait 2");
}

bool ShopScreenTest::RewardsShown() const {
    // The member is what gets pushed, while the root holds the live popup. There may be none yet,
    // which counts as not shown.
    const Ref<PanelController> live = m_Root->GetCachedPanel(m_PopupRewards);
    return live && live->Displayed();
}

void ShopScreenTest::CloseRewards() {
    ASSERT_TRUE(RewardsShown());
    m_Pilot.Run("tap PopupRewards/BtnClaim \n wait 0.5");
}

}  // namespace BW
