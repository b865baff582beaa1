#pragma once

#include "screens/tutorials/ChainTutorial.h"
#include "screens/tutorials/home/HomeScreens.h"

namespace BW {

/// What the home lessons share: each leads the player to a tab with a dialog, then spot-lights one control after
/// another until the player has pressed them.
class HomeChain : public ChainTutorial {
protected:
    using ChainTutorial::ChainTutorial;
    using Page = HomeScreens::Page;

    static HomeScreens& Home() { return HomeScreens::Current(); }

    /// Waits for the screens to be free, says the first text, and leads to the page: by a tap when its tab is on
    /// already, else by spot-lighting the tab until it is pressed. It ends once the page has settled with nothing
    /// over it, leading back to it as often as the player leaves it on the way.
    Routine IEOpenPage(Page page, std::string text);

    /// The page has finished sliding in.
    static bool IsPageShown(Page page);

    /// The player has gone to another page, or something was opened over this one. A step that waits on the page
    /// gives up then, and the lesson leads back to it with `IEOpenPage`.
    static bool HasLeft(Page page);

    /// Darkens all but the target, scrolled into view first when it lies in a list; false, and nothing shown,
    /// without one that is on the screen.
    bool Spotlight(Ref<RectTransform> target);

    /// Waits for `until` with the target lit. Should the player scroll the list it lies in, the light follows it
    /// and brings it back into view; without a target left on the screen it ends early, with the light off.
    Routine IEKeepLit(Ref<RectTransform> target, Function<bool()> until);

    /// Spot-lights a tab and keeps it lit, wherever a new layout moves it, until `until`.
    Routine IELightTab(Ref<CustomToggleTab> tab, Function<bool()> until);

    /// A lesson of one press: leads to the page and keeps its one control lit until `done`, leading back to the page
    /// as often as the player leaves it. The lesson is done then, or not done without the control.
    Routine IELightOnPage(Page page, std::string text, Function<Ref<RectTransform>()> control, Function<bool()> done);

    /// For a control that should be there and is not. The lesson is not done, and runs again later.
    void StopLost();
};

}  // namespace BW
