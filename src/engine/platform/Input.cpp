/*
 * Gathers touches, keys and text as they arrive and shows them to the game one frame at a time.
 * The feeding calls only add to queues; BeginFrame moves these into the visible state, which the
 * queries then read for the rest of the frame. A touch change that would hide a finger's Began or
 * lifted phase goes back into the queue.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/PerRun.h"

namespace Engine::Input {
namespace {

struct Keys {
    bool back = false;
    bool secondary = false;
    std::string text;
};

struct State {
    std::vector<Touch> touches;
    Keys keys;
    Vec2 pointer{};
    bool textEntry = false;

    /// What the next frames will see.
    std::vector<Touch> queuedTouches;
    Keys queuedKeys;
};

State& Current() {
    return PerRun<State>();
}

/// False when the change must wait, because its finger has come down or lifted in this very frame.
bool Apply(const Touch& change, std::vector<Touch>& touches) {
    const auto touch = std::ranges::find(touches, change.id, &Touch::id);
    if (touch == touches.end()) {
        // A move or lift of a finger that is not down is dropped.
        if (change.phase == TouchPhase::Began) touches.push_back(change);
        return true;
    }
    // A quick tap thus takes two frames: Began shows first, while the Ended queued with it waits.
    // The phase holds until the next frame, so later changes of that finger wait too, in order.
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
    // A cancel carries no position, so the last one is kept. Moves within a frame add up: 10 to 14
    // to 17 gives a delta of 7.
    if (change.phase != TouchPhase::Canceled) {
        touch->delta += change.position - touch->position;
        touch->position = change.position;
    }
    touch->phase = change.IsLifted() ? change.phase : TouchPhase::Moved;
    return true;
}

const Touch* FirstBegun() {
    const auto touch = std::ranges::find(Touches(), TouchPhase::Began, &Touch::phase);
    return touch == Touches().end() ? nullptr : &*touch;
}

}  // namespace

const std::vector<Touch>& Touches() {
    return Current().touches;
}

int TouchCount() {
    return static_cast<int>(Touches().size());
}

bool PointerDown() {
    return FirstBegun() != nullptr;
}

bool PointerHeld() {
    return !std::ranges::all_of(Touches(), &Touch::IsLifted);
}

bool PointerUp() {
    return std::ranges::any_of(Touches(), &Touch::IsLifted);
}

Vec2 PointerPosition() {
    return Current().pointer;
}

bool SecondaryDown() {
    return Current().keys.secondary;
}

bool BackPressed() {
    return Current().keys.back;
}

const std::string& TypedText() {
    return Current().keys.text;
}

void SetTextEntry(bool wanted) {
    Current().textEntry = wanted;
}

bool IsTextEntry() {
    return Current().textEntry;
}

void PressTouch(int id, Vec2 position) {
    Current().queuedTouches.push_back({id, TouchPhase::Began, position});
}

void MoveTouch(int id, Vec2 position) {
    Current().queuedTouches.push_back({id, TouchPhase::Moved, position});
}

void ReleaseTouch(int id, Vec2 position) {
    Current().queuedTouches.push_back({id, TouchPhase::Ended, position});
}

void CancelTouches() {
    // A press that no frame has seen yet vanishes here, with no cancel to follow.
    Current().queuedTouches.clear();
    for (const Touch& touch : Touches()) Current().queuedTouches.push_back({touch.id, TouchPhase::Canceled});
}

void PressSecondary() {
    Current().queuedKeys.secondary = true;
}

void PressBack() {
    Current().queuedKeys.back = true;
}

void Type(std::string_view text) {
    Current().queuedKeys.text += text;
}

void BeginFrame() {
    State& state = Current();
    state.keys = std::exchange(state.queuedKeys, {});

    // Lifted fingers go before changes are applied, so that a waiting press with the same id can
    // start afresh.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : state.touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
    // The exchange empties the queue first, so waiting changes can be pushed back during the walk.
    for (const Touch& change : std::exchange(state.queuedTouches, {})) {
        if (!Apply(change, state.touches)) state.queuedTouches.push_back(change);
    }

    // With no finger left, the pointer stays where it was.
    if (!state.touches.empty()) state.pointer = (FirstBegun() ? *FirstBegun() : state.touches.front()).position;
}

}  // namespace Engine::Input
