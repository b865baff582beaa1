#pragma once

#include <filesystem>

#include "framework/Namespaces.h"

namespace Orvik::Service {

/// A log of JSON lines in the data folder. It is kept in two halves, and the older is dropped to stay within size.
class EventLog {
public:
    /// The first member names the kind of record.
    using Record = std::initializer_list<std::pair<std::string_view, Json>>;

    static EventLog& Get() { return PerRun<EventLog>(); }

    /// Adds the time to the record.
    void Append(Record members);

    /// The records that have a member of that name, oldest first.
    List<Json> Read(std::string_view kind) const;

private:
    static std::filesystem::path NewerHalf();
    static std::filesystem::path OlderHalf();

    /// After one failed write the rest of the run goes unrecorded, rather than filling the log with complaints.
    bool m_Broken = false;
};

}  // namespace Orvik::Service
