#pragma once

#include "engine/core/DateTime.h"

/// The device's clocks. In tests and the pilot they are virtual, and move only with the frames.
namespace Engine::Clock {

DateTime UtcNow();
/// Local time.
DateTime Now();
/// How far local time is ahead of UTC at an instant given in UTC.
TimeSpan UtcOffset(DateTime utc);
/// Counts on while the device sleeps, and is deaf to changes of the date.
int64_t MillisecondsSinceBoot();

/// Switches to virtual clocks on a device that was booted an hour before `utc`.
void UseVirtual(DateTime utc, TimeSpan utcOffset = {});
void UseReal();
bool IsVirtual();
/// Moves every virtual clock on. Real clocks need no help.
void Advance(double seconds);
/// Sets the virtual date alone, as a player might in the device's settings.
void SetUtcNow(DateTime utc);
/// Starts the virtual count since boot from zero.
void Reboot();

}  // namespace Engine::Clock
