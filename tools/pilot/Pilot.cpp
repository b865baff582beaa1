/*
 * Drives the game frame by frame: input methods put touches or the back key into Input, then let
 * Step run the frames in which the game reacts. They build on one another: a tap on a name becomes
 * a tap on a pixel, which is a drag of no length. Launch comes before any play, as it seeds the
 * chances and loads the first scene. Failures surface as PilotError, and Run puts the script line
 * in front of the message.
 */
#include "pilot/Pilot.h"

#include "engine/Runtime.h"
#include "engine/canvas/Canvases.h"
#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "pilot/Commands.h"

namespace BW {

namespace {

// Rounds to the nearest frame, since a quotient that lands just under a whole number would lose a
// frame if cut: 0.35 s gives 21 frames. Less than half a frame gives 0.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Pilot::kFrame));
}

/// The lowest id that no finger has, so that a tap leaves a held stick alone.
int FreeFinger() {
    int id = 0;
    // The capture is by reference, so each ++id is what the next search looks for. With fingers 0
    // and 1 down the result is 2.
    const auto holdsIt = [&id](const Touch& touch) { return touch.id == id && !touch.IsLifted(); };
    while (std::ranges::any_of(Input::Touches(), holdsIt)) ++id;
    return id;
}

bool Matches(const SceneObject& object, const List<std::string>& names) {
    if (object.Name() != names.back()) return false;
    // Works back from the object's own name. Ancestors that match nothing are skipped, so "A/C"
    // also finds C in A/B/C, but the names must keep their order.
    int unmatched = names.Count() - 1;
    for (Ref<SceneObject> above = object.Parent(); above && unmatched > 0; above = above->Parent()) {
        if (above->Name() == names[unmatched - 1]) --unmatched;
    }
    return unmatched == 0;
}

void VisitActive(SceneObject& object, const Action<SceneObject&>& visit) {
    // An inactive object hides its whole subtree, even children that are active themselves.
    if (!object.IsActive()) return;
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) VisitActive(object.Child(i), visit);
}

List<Ref<SceneObject>> FindActive(std::string_view path) {
    const List<std::string> names = Split(path, '/');
    List<Ref<SceneObject>> found;
    Pilot::VisitActiveObjects([&](SceneObject& object) {
        if (Matches(object, names)) found.push_back(object);
    });
    return found;
}

}  // namespace

// Both are defined here because the header only declares Window, and unique_ptr needs the full
// type to destroy it.
Pilot::Pilot() = default;
Pilot::~Pilot() = default;

void Pilot::Launch(std::uint64_t seed) {
    Random::Seed(seed);
    // The complement gives the pilot a seed other than the game's, yet one that follows from it,
    // so the same seed repeats both.
    m_Dice = RandomStream(~seed);
    Scenes::LoadNow(Scenes::BuildList()[0]);
    Step();
}

std::string Pilot::Run(std::string_view script) {
    m_Printed.clear();
    for (const std::string& line : Split(script, '\n')) {
        try {
            RunCommand(*this, line);
        } catch (const std::exception& error) {
            throw PilotError(Trim(line) + ": " + error.what());
        }
    }
    return m_Printed;
}

void Pilot::Print(const std::string& line) {
    m_Printed += line + "\n";
    onPrint.Raise(line);
}

void Pilot::Step(double seconds) {
    if (!Runtime::IsQuitRequested()) Runtime::Step(seconds);
}

void Pilot::Wait(double seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Step();
}

void Pilot::Until(const Function<bool()>& condition, std::string_view what, float patience) {
    // The condition is tested before the first step, so one that already holds costs no time. It
    // also comes before the quit check: a condition met in the very frame that quits still
    // succeeds.
    for (int left = FramesIn(patience); !condition(); --left) {
        if (Runtime::IsQuitRequested()) throw PilotError(Format("the game quit before {0}", what));
        if (left == 0) throw PilotError(Format("no {0} after {1} s, in {2}", what, patience, Scenes::ActiveName()));
        Step();
    }
}

void Pilot::Suspend(double seconds) {
    Input::CancelTouches();
    Runtime::Pause(true);
    // As on a phone, the resume hooks see the new date, and the frame after them is as long as the absence.
    // That frame moves the clocks itself, so they are only lent the time here.
    Clock::Advance(seconds);
    Runtime::Pause(false);
    Clock::Advance(-seconds);
    Step(seconds);
}

void Pilot::Tap(Vec2 pixel) {
    // Zero seconds skip the moves in Drag, which leaves a press of one frame and a release.
    Drag(pixel, pixel, 0);
}

void Pilot::Drag(Vec2 from, Vec2 to, double seconds) {
    const int finger = FreeFinger();
    Input::PressTouch(finger, from);
    Step();
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
        // The share runs from 1/frames to 1, so the finger reaches `to` before it lifts. With no
        // frames the loop never divides.
        Input::MoveTouch(finger, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Input::ReleaseTouch(finger, to);
    Step();
    Step();  // The finger is gone, and its id free again.
}

void Pilot::Back() {
    Input::PressBack();
    Step();
}

void Pilot::Tap(std::string_view object) {
    if (const std::optional<Vec2> pixel = TouchPoint(object)) return Tap(*pixel);
    throw PilotError(IsVisible(object) ? "it is covered, or takes no touches" : "it is not on the screen");
}

std::optional<Vec2> Pilot::TouchPoint(std::string_view object) {
    // Several objects may share the name. The first in hierarchy order that a finger reaches wins,
    // so covered ones are passed over.
    for (const Ref<SceneObject>& candidate : FindActive(object)) {
        if (const std::optional<Vec2> pixel = Canvases::TouchPoint(*candidate)) return pixel;
    }
    return std::nullopt;
}

bool Pilot::IsVisible(std::string_view object) {
    return std::ranges::any_of(FindActive(object), [](auto found) { return Canvases::VisibleBox(*found).has_value(); });
}

void Pilot::VisitActiveObjects(const Action<SceneObject&>& visit) {
    for (const Ref<SceneObject>& root : Scenes::Roots()) VisitActive(*root, visit);
}

Bitmap Pilot::Capture() {
    // A window that is already current is used as it is. One made here belongs to the pilot and
    // lasts until the pilot goes.
    if (!Window::Current()) m_Window = std::make_unique<Window>(Window::Options{.headless = true});
    Renderer::DrawFrame();
    return Window::Current()->Capture();
}

}  // namespace BW
