#include "services/local/LocalRemote.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "services/local/LocalProfile.h"

namespace Orvik::Service {

namespace {

constexpr const char* kActive = "remote/";

/// The entries under `kActive` that a fetched object stands for.
KeyValueStore::Entries EntriesOf(const Json& fetched) {
    KeyValueStore::Entries entries;
    for (const std::string& key : fetched.Keys()) {
        entries[kActive + key] = fetched[key].IsText() ? fetched[key].AsText() : fetched[key].Dump();
    }
    return entries;
}

}  // namespace

void LocalRemote::SetDefaults(const RemoteDefaults& defaults, Action<Completion> onSet) {
    Answer([=, this](bool works) {
        if (works) m_Defaults = defaults;
        onSet(CompletionOf(works));
    });
}

bool LocalRemote::Fetch(TimeSpan, Action<Completion> onFetched) {
    Answer([=, this](bool works) {
        const bool read = works && ReadFile();
        m_LastFetch = read ? FetchInfo{.status = FetchInfo::Status::Success, .fetchTime = Clock::UtcNow()}
                           : FetchInfo{FetchInfo::Status::Failure, FetchInfo::Reason::Error};
        onFetched(CompletionOf(read));
    });
    return true;
}

void LocalRemote::Activate(Action<Completion> onActivated) {
    Answer([=, this](bool works) {
        KeyValueStore& store = LocalProfile::Store();
        if (works) {
            for (const std::string& key : LocalProfile::NamesUnder(kActive)) store.Remove(kActive + key);
            for (const auto& [key, value] : EntriesOf(m_Fetched)) store.Set(key, value);
        }
        onActivated(CompletionOf(works && store.Flush()));
    });
}

List<std::string> LocalRemote::Keys() {
    List<std::string> keys = m_Defaults.Keys();
    for (const std::string& key : LocalProfile::NamesUnder(kActive)) {
        if (!keys.Contains(key)) keys.push_back(key);
    }
    return keys;
}

RemoteValue LocalRemote::GetValue(const std::string& key) {
    if (const auto text = LocalProfile::Store().Get<std::string>(kActive + key)) {
        return {*text, RemoteValue::Source::Remote};
    }
    const RemoteDefault* installed = m_Defaults.Find(key);
    return installed ? RemoteValue::FromDefault(*installed) : RemoteValue();
}

bool LocalRemote::ReadFile() {
    const std::filesystem::path file = Files::DataFolder() / kFileName;
    const std::optional<Json> values = Json::TryParse(Files::Read(file).value_or("{}"));
    if (!values || !values->IsObject()) {
        Log::Warning(file.string() + " is not a JSON object");
        return false;
    }
    m_Fetched = *values;
    return true;
}

}  // namespace Orvik::Service
