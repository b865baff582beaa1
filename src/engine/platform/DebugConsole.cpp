#include "engine/platform/DebugConsole.h"

#include <utility>

#include "engine/core/PerRun.h"

namespace Engine::DebugConsole {
namespace {

struct State {
    bool initialized = false;
    bool open = false;
    Event<> onInitialized;
    Event<bool> onVisibilityChanged;
};

}  // namespace

void Init() {
    if (!std::exchange(PerRun<State>().initialized, true)) OnInitialized().Raise();
}

bool IsInitialized() {
    return PerRun<State>().initialized;
}

void SetOpen(bool open) {
    if (IsInitialized() && std::exchange(PerRun<State>().open, open) != open) OnVisibilityChanged().Raise(open);
}

bool IsOpen() {
    return PerRun<State>().open;
}

Event<>& OnInitialized() {
    return PerRun<State>().onInitialized;
}

Event<bool>& OnVisibilityChanged() {
    return PerRun<State>().onVisibilityChanged;
}

}  // namespace Engine::DebugConsole
