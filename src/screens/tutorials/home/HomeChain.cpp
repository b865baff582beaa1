#include "screens/tutorials/home/HomeChain.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Log.h"
#include "screens/tutorials/TutorialsManager.h"
#include "ui/scroll/MainMenuScrollItem.h"
#include "ui/widgets/CustomToggleTab.h"

namespace BW {

namespace {

/// Real seconds, with touches blocked, for the page to settle.
constexpr float kSettle = 0.5f;

}  // namespace

bool HomeChain::IsPageShown(Page page) {
    const Ref<MainMenuScrollItem> screen = Home().PageOf(page);
    return screen && screen->Showed() && !Home().IsSnapping();
}

bool HomeChain::HasLeft(Page page) {
    const Ref<CustomToggleTab> tab = Home().TabOf(page);
    return !tab || !tab->IsOn() || !Home().IsFreeOfPopups();
}

Routine HomeChain::IEOpenPage(Page page, std::string text) {
    const Ref<CustomToggleTab> tab = Home().TabOf(page);
    if (!tab || !Home().PageOf(page)) {
        StopLost();
        co_return;
    }

    // Until the page has settled the player may still leave it: a swipe begun before the lesson goes on behind the
    // blocker, and a popup opened may cover it. Each time the lesson starts over, and so always shows the way.
    for (;;) {
        co_await Until([] { return Home().IsFreeOfPopups(); });
        const bool wasOn = tab->IsOn();
        co_await IEShowDialog(text, PanelDialog::Spot::Mid, wasOn);
        if (!wasOn) {
            SpotlightTab(*tab);
            co_await Until([tab] { return !tab || tab->IsOn() || !Home().IsFreeOfPopups(); });
            HideDialog();
            TutorialsMgr()->ActiveFocus(false);
        }

        co_await IEWaitFor([page] { return IsPageShown(page) || HasLeft(page); }, true);
        if (!HasLeft(page)) co_await IEWaitFor(kSettle, true);
        if (IsPageShown(page) && !HasLeft(page)) co_return;
    }
}

bool HomeChain::Spotlight(Ref<RectTransform> target) {
    // A hidden control cannot be pressed, and a lesson that waited on it would never end.
    if (!target || !target->Owner().IsActive()) return false;
    TutorialsMgr()->FocusTo(std::move(target));
    return true;
}

void HomeChain::SpotlightTab(const CustomToggleTab& tab) {
    const SceneObject& lit = tab.imgBackground ? tab.imgBackground->Owner() : tab.Owner();
    Spotlight(lit.GetComponent<RectTransform>());
}

void HomeChain::StopLost() {
    Log::Error("Something wrong here!");
    TutorialsMgr()->ActiveFocus(false);
    HideDialog();
    Stop(false);
}

}  // namespace BW
