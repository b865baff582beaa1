/*
 * Answers reads, writes and removals with failure during the call itself, so callers take their
 * failure path without waiting. The routines wrap the same calls for code that runs them as
 * coroutines.
 */
#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Service {

class QBackendDocuments {};
class QDatabaseReference {};

/// A cloud database, which this game does without: every request fails at once.
class QBackendDatabase {
public:
    using Reference = const QDatabaseReference&;
    using DataCallback = Action<const std::string&, bool>;

    static constexpr bool Initialized() { return false; }
    static void Initialize() {}

    /// Never calls back.
    static void CheckOnline(Action<bool> /*onConnected*/) {}

    static void GetData(Reference, DataCallback onFinished) { onFinished("", false); }
    static void SetData(Reference, std::string_view /*upload*/, Action<bool> onFinished) { onFinished(false); }
    static void RemoveData(Reference, Action<bool> onFinished) { onFinished(false); }

    // The parameters are values, not references or views, because a coroutine can outlive the
    // arguments it was called with.
    static Routine IEGetData(QDatabaseReference reference, DataCallback onFinished) {
        // Returning the void call through `co_return` is what makes this function a coroutine.
        co_return GetData(reference, onFinished);
    }
    static Routine IESetData(QDatabaseReference reference, std::string upload, Action<bool> onFinished) {
        co_return SetData(reference, upload, onFinished);
    }
};

}  // namespace Orvik::Service
