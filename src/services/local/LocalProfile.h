#pragma once

#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "framework/Namespaces.h"

namespace Orvik::Service {

/// What a server would keep for the player. It is apart from the preferences, and so outlasts a deleted save.
class LocalProfile : public KeyValueStore {
public:
    LocalProfile() : KeyValueStore(Files::DataFolder() / "profile.db") {}

    static KeyValueStore& Store() { return PerRun<LocalProfile>(); }

    /// The rest of each key that begins so, in alphabetical order.
    static List<std::string> NamesUnder(std::string_view prefix) {
        List<std::string> names;
        for (const auto& [key, value] : Store().All()) {
            if (key.starts_with(prefix)) names.push_back(key.substr(prefix.size()));
        }
        return names;
    }
};

}  // namespace Orvik::Service
