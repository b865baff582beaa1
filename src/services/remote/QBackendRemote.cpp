/*
 * Layers fetched values over built-in defaults and reads them back as text. Initialize stores the
 * defaults, waits for the core service if need be, installs them and fetches. A successful fetch
 * is activated before the caller is told. Reads ask the service first and fall back on the
 * defaults in the per-run state, so they have an answer before any fetch.
 */
#include "services/remote/QBackendRemote.h"

#include "framework/debug/Debug.h"
#include "services/BackEnds.h"
#include "services/QBackendManager.h"

namespace Orvik::Service {

namespace {

struct State {
    RemoteDefaults defaultData;
    bool fetched = false;
};

RemoteService& Remote() {
    return *BackEnds::Get().remote;
}

void LogCompletion(const std::string& request, Completion completion) {
    switch (completion) {
        case Completion::Canceled: return Debug::Log(request + " canceled.");
        case Completion::Failed: return Debug::Log(request + " encountered an error.");
        case Completion::Done: return Debug::Log(request + " completed successfully!");
    }
}

// A failure whose reason is Other logs nothing here; LogCompletion has already noted the outcome.
void LogWhyNothingCame(const FetchInfo& info) {
    if (info.status == FetchInfo::Status::Pending) {
        Debug::Log("Latest Fetch call still pending.");
    } else if (info.failureReason == FetchInfo::Reason::Throttled) {
        Debug::Log("Fetch throttled until " + info.throttledUntil.ToString());
    } else if (info.failureReason == FetchInfo::Reason::Error) {
        Debug::Log("Fetch failed for unknown reason");
    }
}

// Uses two results: the fetch info decides whether there are values to activate, and the
// completion decides what the caller hears.
void FinishFetch(Completion completion, const Action<bool>& onFetched) {
    LogCompletion("Fetch", completion);
    const bool succeeded = completion == Completion::Done;
    const FetchInfo info = Remote().LastFetchInfo();
    if (info.status != FetchInfo::Status::Success) {
        LogWhyNothingCame(info);
        return onFetched(succeeded);
    }
    // The caller stores and tests the values as soon as it is told, so they must be active by then.
    Remote().Activate([=](Completion) {
        // Set before the callback, so that a caller who asks `fetched()` from there gets true.
        PerRun<State>().fetched = true;
        Debug::Log(Format("Remote data loaded and ready (last fetch time {0}).", info.fetchTime));
        onFetched(succeeded);
    });
}

}  // namespace

void QBackendRemote::Initialize(RemoteDefaults defaults, Action<bool> onFetched) {
    // Kept even if the service never comes up.
    PerRun<State>().defaultData = std::move(defaults);
    // Captures the callback alone and reads the defaults from the state, as the parameter has been
    // moved from by now.
    const auto start = [onFetched] {
        SetDefaultData(defaultData());
        FetchDataAsync(onFetched);
    };
    if (QBackendManager::initialized()) return start();
    BackEnds::Get().core->CheckDependencies([=](Completion completion, DependencyStatus) {
        if (completion != Completion::Done) return onFetched(false);
        start();
    });
}

// Taking the defaults by value lets Initialize pass in the stored ones: they are copied first, so
// the move back into the same field does not lose them.
void QBackendRemote::SetDefaultData(RemoteDefaults defaults) {
    PerRun<State>().defaultData = std::move(defaults);
    Remote().SetDefaults(defaultData(), [](Completion completion) { LogCompletion("SetDefaultsAsync", completion); });
}

void QBackendRemote::FetchDataAsync(Action<bool> onFetched) {
    // False means that the service will not call back, so the caller is answered here instead.
    // Either way it hears once.
    if (!Remote().Fetch({}, [onFetched](Completion completion) { FinishFetch(completion, onFetched); })) {
        onFetched(false);
    }
}

const RemoteDefaults& QBackendRemote::defaultData() {
    return PerRun<State>().defaultData;
}

bool QBackendRemote::fetched() {
    return PerRun<State>().fetched;
}

void QBackendRemote::LogFetchedData() {
    std::string lines;
    for (const std::string& key : Remote().Keys()) {
        const RemoteValue value = Remote().GetValue(key);
        lines += Format("Key:{0}, StringValue:{1}, Source:{2}\n", key, value.text, value.source);
    }
    Debug::Log(lines);
}

// Tries the service, then the built-in default, then a blank value. An exception from the service
// is logged and treated like an unknown key, so it does not reach the caller.
RemoteValue QBackendRemote::Read(const Key& key) {
    try {
        RemoteValue value = Remote().GetValue(key.text);
        if (value.source != RemoteValue::Source::Static) return value;
    } catch (const std::exception& error) {
        Debug::Log(error.what());
    }
    const RemoteDefault* builtIn = defaultData().Find(key.text);
    return builtIn ? RemoteValue::FromDefault(*builtIn) : RemoteValue();
}

}  // namespace Orvik::Service
