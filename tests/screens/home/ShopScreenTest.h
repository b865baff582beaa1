#pragma once

#include "support/ScreenTest.h"
#include "ui/panels/PanelController.h"

namespace BW::UI {
class PopupRewards;
class PopupTimeChest;
}  // namespace BW::UI

namespace BW {

/// The shop and the reward panels on an empty canvas, with a root that opens their popups as the home root does, and
/// that keeps every toast. Restarts build the canvas afresh.
class ShopScreenTest : public ScreenTest {
protected:
    ShopScreenTest() { BuildScreen(); }

    /// A popup pushed onto the root, as the home root pushes it.
    template <class T>
    Ref<T> Open(const std::string& path) {
        Ref<T> popup = Templates::Load<T>(path);
        m_Root->PushPanelToTop(popup);
        RunSeconds(0.5);
        return popup;
    }

    /// Past the saver's wait, so that only what was asked to be saved is kept; then starts again from it alone.
    void SaveAndRestart();
    /// Quits, which saves, and comes back that many seconds later.
    void ComeBackAfter(double seconds);

    /// Lets videos load, so that a video button plays one.
    static void LoadVideos();
    /// Presses a video button and watches the whole video.
    void WatchVideo(const std::string& button);
    /// Presses a video button and closes the video before its end.
    void CloseVideoEarly(const std::string& button);

    /// Closes the rewards popup, which must be up.
    void CloseRewards();
    bool RewardsShown() const;

    std::string LastToast() const { return m_Toasts.empty() ? "" : m_Toasts.back(); }

    Ref<PanelController> m_Root;
    List<std::string> m_Toasts;
    Ref<UI::PopupRewards> m_PopupRewards;
    Ref<UI::PopupTimeChest> m_PopupTimeChest;
    /// The texts of the bubbles shown.
    List<std::string> m_Bubbles;

private:
    void BuildScreen();
};

}  // namespace BW
