#include "pilot/Monkey.h"

#include "battle/flow/Battle.h"
#include "engine/Runtime.h"
#include "engine/canvas/Canvases.h"
#include "engine/scene/Screen.h"
#include "pilot/Pilot.h"
#include "pilot/Reports.h"

namespace BW {

namespace {

Vec2 AnyPixel(RandomStream& dice) {
    return Vec2{dice.Value(), dice.Value()} * Vec2(Screen::Size());
}

void TapAnywhere(Pilot& pilot) {
    pilot.Tap(AnyPixel(pilot.Dice()));
}

/// Blind taps alone would seldom get far into the menus.
void TapAControl(Pilot& pilot) {
    List<VisibleControl> controls = Canvases::VisibleControls();
    controls.RemoveIf([](const VisibleControl& control) { return !control.touchPoint; });
    if (controls.empty()) return TapAnywhere(pilot);
    pilot.Tap(*controls[pilot.Dice().Range(0, controls.Count())].touchPoint);
}

void DragAnywhere(Pilot& pilot) {
    const Vec2 from = AnyPixel(pilot.Dice());
    const Vec2 to = AnyPixel(pilot.Dice());
    pilot.Drag(from, to, pilot.Dice().Range(0.05f, 1.0f));
}

struct Antic {
    int percent;
    void (*perform)(Pilot&);
};

constexpr Antic kAntics[] = {
    {45, TapAControl},
    {15, TapAnywhere},
    {18, DragAnywhere},
    {15, [](Pilot& pilot) { pilot.Wait(pilot.Dice().Range(0.05f, 1.0f)); }},
    {5, [](Pilot& pilot) { pilot.Back(); }},
    {2, [](Pilot& pilot) { pilot.Suspend(pilot.Dice().Range(0.5f, 30.0f)); }},
};

/// Game seconds with no control that a finger could use, out of a running battle, after which the player is trapped.
constexpr double kLongestWithoutAWayOn = 60;

/// A control that a finger reaches, or a battle in which dragging moves the hero.
bool HasAWayOn() {
    const Ref<Battle> battle = Battle::Instance();
    if (battle && battle->IsRunning()) return true;
    return std::ranges::any_of(Canvases::VisibleControls(), [](const VisibleControl& control) {
        return control.touchPoint && control.isInteractable;
    });
}

const Antic& PickAntic(RandomStream& dice) {
    int roll = dice.Range(0, 100);
    return *std::ranges::find_if(kAntics, [&](const Antic& antic) { return (roll -= antic.percent) < 0; });
}

}  // namespace

void PlayLikeAMonkey(Pilot& pilot, double seconds) {
    // Counted in frames, so that time in the background is not taken off.
    const int lastFrame = Time::FrameCount() + static_cast<int>(seconds / Pilot::kFrame);
    int lastWayOn = Time::FrameCount();
    while (Time::FrameCount() < lastFrame) {
        PickAntic(pilot.Dice()).perform(pilot);
        Runtime::CancelQuit();
        if (HasAWayOn()) lastWayOn = Time::FrameCount();
        if ((Time::FrameCount() - lastWayOn) * Pilot::kFrame > kLongestWithoutAWayOn)
            throw PilotError(fmt::format("the player is trapped: no control works in {}", GameState().Dump()));
    }
}

}  // namespace BW
