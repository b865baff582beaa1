#pragma once

#include "engine/core/Event.h"
#include "engine/platform/ConsoleOption.h"

/// The state of the developers' console, for code that may not see the console itself.
namespace Engine::DebugConsole {

/// Makes the console available for the rest of this run. Later calls do nothing.
void Init();
bool IsInitialized();

/// Does nothing before `Init`.
void SetOpen(bool open);
bool IsOpen();

/// Where the console finds the game's options, by category in its order. Set once, at load time.
void SetOptionSource(const List<ConsoleOption>& (*source)());
const List<ConsoleOption>& Options();

Event<>& OnInitialized();
/// Raised with the new state whenever the console opens or closes.
Event<bool>& OnVisibilityChanged();

}  // namespace Engine::DebugConsole
