#pragma once

#include <variant>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "services/ServiceCore.h"

namespace Orvik::Service {

using RemoteDefault = std::variant<std::string, int, bool>;
using RemoteDefaults = OrderedMap<std::string, RemoteDefault>;

/// The active value of a key. Whatever its type, it is kept as text.
struct RemoteValue {
    /// Static is the answer for a key that the service does not know.
    enum class Source { Static, Default, Remote };

    static RemoteValue FromDefault(const RemoteDefault& value);

    /// 0 for text that is no number.
    double AsNumber() const;

    /// True for "true", "1", "yes" and "on", in any case.
    bool AsBool() const;

    std::string text;
    Source source = Source::Static;
};

struct FetchInfo {
    enum class Status { Success, Pending, Failure };
    enum class Reason { Other, Throttled, Error };

    Status status = Status::Pending;
    Reason failureReason = Reason::Other;
    DateTime fetchTime;
    DateTime throttledUntil;
};

/// Values that can be changed after release. Fetched ones count from their activation on, also in later runs.
class RemoteService {
public:
    virtual ~RemoteService() = default;

    virtual void SetDefaults(const RemoteDefaults& defaults, Action<Completion> onSet) = 0;

    /// Asks the server unless the last answer is younger than `cacheAge`. False, with no callback, when no fetch
    /// can be started.
    virtual bool Fetch(TimeSpan cacheAge, Action<Completion> onFetched) = 0;
    virtual FetchInfo LastFetchInfo() = 0;
    virtual void Activate(Action<Completion> onActivated) = 0;

    virtual List<std::string> Keys() = 0;
    virtual RemoteValue GetValue(const std::string& key) = 0;
};

}  // namespace Orvik::Service
