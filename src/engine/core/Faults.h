#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Object.h"

namespace Engine {

/// The fault boundary. A player's game logs a fault and carries on; a test or a pilot run fails on it.
class Faults {
public:
    /// Runs one callback of game code on behalf of `source`, which may be null. False if it threw.
    template <class Callback>
    static bool Guard(const Object* source, Callback&& callback) {
        return Guard(source ? source->GetHandle() : Handle{}, std::forward<Callback>(callback));
    }

    /// The same, for a source known by its handle, which is read only if the callback throws: a caller that already
    /// holds the handle need not touch the source's memory.
    template <class Callback>
    static bool Guard(Handle source, Callback&& callback) {
        try {
            std::forward<Callback>(callback)();
            return true;
        } catch (const std::exception& error) {
            Report(source.Resolve(), error.what());
            return false;
        }
    }

    static void Report(const Object* source, std::string_view what);
    static void Report(std::string_view what) { Report(nullptr, what); }

    /// Since the last Take. Faults outlast a run, so that those of the shutdown can be read.
    static int Count();

    /// Hands over the first reports, and counts from zero again.
    static List<std::string> Take();
};

}  // namespace Engine
