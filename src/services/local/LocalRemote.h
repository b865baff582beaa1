#pragma once

#include "services/local/LocalBackEnd.h"
#include "services/remote/RemoteService.h"

namespace Orvik::Service {

/// Its server is an optional file in the data folder: one JSON object, whose members override the defaults.
class LocalRemote : public RemoteService, public LocalBackEnd {
public:
    static constexpr const char* kFileName = "remote-config.json";

    void SetDefaults(const RemoteDefaults& defaults, Action<Completion> onSet) override;
    bool Fetch(TimeSpan cacheAge, Action<Completion> onFetched) override;
    FetchInfo LastFetchInfo() override { return m_LastFetch; }
    void Activate(Action<Completion> onActivated) override;
    List<std::string> Keys() override;
    RemoteValue GetValue(const std::string& key) override;

private:
    bool ReadFile();

    RemoteDefaults m_Defaults;
    FetchInfo m_LastFetch;

    /// Fetched, but perhaps not active yet.
    Json m_Fetched;
};

}  // namespace Orvik::Service
