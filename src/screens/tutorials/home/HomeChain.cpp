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

Routine HomeChain::IEOpenPage(Page page, std::string text) {
    co_await Until([] { return Home().IsFreeOfPopups(); });

    const Ref<CustomToggleTab> tab = Home().TabOf(page);
    if (!tab || !Home().PageOf(page)) {
        StopLost();
        co_return;
    }
    const bool wasOn = tab && tab->IsOn();
    co_await IEShowDialog(std::move(text), PanelDialog::Spot::Mid, wasOn);
    if (!wasOn) {
        SpotlightTab(*tab);
        co_await Until([tab] { return !tab || tab->IsOn(); });
        HideDialog();
        TutorialsMgr()->ActiveFocus(false);
    }

    co_await IEWaitFor([page] { return IsPageShown(page); }, true);
    co_await IEWaitFor(kSettle, true);
}

bool HomeChain::Spotlight(Ref<RectTransform> target) {
    if (!target) return false;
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
