#pragma once

#include "engine/core/Strings.h"
#include "services/remote/RemoteService.h"

namespace Orvik::Service {

/// The game's access to remote configuration. A key that the service does not know reads as its built-in default.
class QBackendRemote {
public:
    /// Anything whose text is the key: usually an enumerator, which counts by its name.
    struct Key {
        template <class T>
        Key(const T& key) : text(ToText(key)) {}

        std::string text;
    };

    /// Installs the defaults and fetches. Calls back exactly once, as `FetchDataAsync` does.
    static void Initialize(RemoteDefaults defaults, Action<bool> onFetched);
    static void SetDefaultData(RemoteDefaults defaults);

    /// Calls back once, with whether the fetch worked, when its values are active.
    static void FetchDataAsync(Action<bool> onFetched = {});

    static const RemoteDefaults& defaultData();

    /// Whether an activation has ended in this run.
    static bool fetched();

    static double GetNumberValue(const Key& key) { return Read(key).AsNumber(); }
    static std::string GetStringValue(const Key& key) { return Read(key).text; }
    static bool GetBoolValue(const Key& key) { return Read(key).AsBool(); }

    /// Nothing when the text is not JSON of that shape.
    template <class T>
    static std::optional<T> GetObjectValue(const Key& key) {
        return FromJsonText<T>(GetStringValue(key));
    }

    /// Looks at the built-in defaults only.
    static bool HasKey(const Key& key) { return defaultData().Contains(key.text); }

    static void LogFetchedData();

private:
    static RemoteValue Read(const Key& key);
};

}  // namespace Orvik::Service
