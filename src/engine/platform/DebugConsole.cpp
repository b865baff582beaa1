/*
 * Keeps two flags per run, available and open, and hands out the game's options. Each flag changes
 * before its event is raised, so handlers already see the new state.
 */
#include "engine/platform/DebugConsole.h"

#include <utility>

#include "engine/core/PerRun.h"
#include "engine/platform/ConsoleWindow.h"

namespace Engine::DebugConsole {
namespace {

struct State {
    bool initialized = false;
    bool open = false;
    Event<> onInitialized;
    Event<bool> onVisibilityChanged;
};

/// Outlasts runs, as the game sets it when it loads.
const List<ConsoleOption>& (*g_OptionSource)() = nullptr;

}  // namespace

void Init() {
    // The exchange yields the old value, so a second call, even from a handler of the event, ends
    // here.
    if (std::exchange(PerRun<State>().initialized, true)) return;
    ConsoleWindow::Attach();
    OnInitialized().Raise();
}

void SetOptionSource(const List<ConsoleOption>& (*source)()) {
    g_OptionSource = source;
}

const List<ConsoleOption>& Options() {
    static const List<ConsoleOption> none;
    return g_OptionSource ? g_OptionSource() : none;
}

bool IsInitialized() {
    return PerRun<State>().initialized;
}

void SetOpen(bool open) {
    // Before `Init` the exchange is not even reached, and repeating the current state raises
    // nothing.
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
