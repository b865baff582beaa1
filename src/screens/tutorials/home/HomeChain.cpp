#include "screens/tutorials/home/HomeChain.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Log.h"
#include "screens/tutorials/TutorialsManager.h"
#include "ui/scroll/MainMenuScrollItem.h"
#include "ui/widgets/CustomToggleTab.h"

namespace BW {

namespace {

/// Real seconds, with touches blocked, for the page to settle.
constexpr float kSettle = 0.5f;

/// The list that the target lies in, scrolled up or down so that the whole target shows.
void ScrollIntoView(const RectTransform& target) {
    const Ref<ScrollView> list = target.Owner().GetComponentInParent<ScrollView>();
    if (!list || !list->IsVertical()) return;
    list->StopMovement();
    const Box2 view = list->Viewport()->ScreenBox();
    const Box2 box = target.ScreenBox();
    float shift = 0;
    if (box.max.y > view.max.y) {
        shift = view.max.y - box.max.y;
    } else if (box.min.y < view.min.y) {
        shift = view.min.y - box.min.y;
    }
    RectTransform& content = *list->Content();
    const float pixelsPerUnit = content.Size().y > 0 ? content.ScreenBox().Size().y / content.Size().y : 0;
    if (shift == 0 || pixelsPerUnit <= 0) return;
    content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, shift / pixelsPerUnit));
}

/// The target shows whole within the list that it lies in.
bool IsInView(const RectTransform& target) {
    const Ref<ScrollView> list = target.Owner().GetComponentInParent<ScrollView>();
    if (!list || !list->IsVertical()) return true;
    const Box2 view = list->Viewport()->ScreenBox();
    const Box2 box = target.ScreenBox();
    return box.min.y >= view.min.y - TutorialsManager::kLightSlack &&
           box.max.y <= view.max.y + TutorialsManager::kLightSlack;
}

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
            co_await IELightTab(tab, [tab] { return !tab || tab->IsOn() || !Home().IsFreeOfPopups(); });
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
    ScrollIntoView(*target);
    TutorialsMgr()->FocusTo(std::move(target));
    return true;
}

Routine HomeChain::IEKeepLit(Ref<RectTransform> target, Function<bool()> until) {
    for (;;) {
        co_await TutorialsManager::IEUntilLightStrays(
            target, [&until, target] { return until() || !target || !IsInView(*target); });
        if (until()) co_return;
        if (!Spotlight(target)) {
            TutorialsMgr()->ActiveFocus(false);
            co_return;
        }
        // A target that no scrolling brings whole into view is lit again once a frame, not endlessly in this one.
        co_await NextFrame();
    }
}

Routine HomeChain::IELightTab(Ref<CustomToggleTab> tab, Function<bool()> until) {
    const SceneObject& shown = tab->imgBackground ? tab->imgBackground->Owner() : tab->Owner();
    const Ref<RectTransform> lit = shown.GetComponent<RectTransform>();
    if (Spotlight(lit)) co_await IEKeepLit(lit, std::move(until));
}

Routine HomeChain::IELightOnPage(Page page, std::string text, Function<Ref<RectTransform>()> control,
                                 Function<bool()> done) {
    do {
        co_await IEOpenPage(page, text);
        if (Stopped()) co_return;
        const Ref<RectTransform> lit = control();
        if (!Spotlight(lit)) {
            StopLost();
            co_return;
        }
        co_await IEKeepLit(lit, [&done, page] { return done() || HasLeft(page); });
        TutorialsMgr()->ActiveFocus(false);
    } while (!done());
    HideDialog();
    Stop(true);
}

void HomeChain::StopLost() {
    Log::Error("Something wrong here!");
    TutorialsMgr()->ActiveFocus(false);
    HideDialog();
    Stop(false);
}

}  // namespace BW
