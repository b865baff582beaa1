#include "services/local/EventLog.h"

#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "services/ServicesSettings.h"

namespace Orvik::Service {

void EventLog::Append(Record members) {
    if (m_Broken) return;
    Json record;
    for (const auto& [name, value] : members) record.Set(name, value);
    record.Set("time", Clock::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss'Z'"));
    const std::string line = record.Dump() + "\n";

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(NewerHalf(), error);
    if (!error && std::cmp_greater(size + line.size(), ServicesSettings::Get().eventLogBytes / 2)) {
        std::filesystem::rename(NewerHalf(), OlderHalf(), error);
    }
    m_Broken = !Files::Append(NewerHalf(), line);
}

List<Json> EventLog::Read(std::string_view kind) const {
    const std::string text = Files::Read(OlderHalf()).value_or("") + Files::Read(NewerHalf()).value_or("");
    List<Json> records;
    for (const std::string& line : Split(text, '\n')) {
        const std::optional<Json> record = Json::TryParse(line);
        if (record && record->Find(kind)) records.push_back(*record);
    }
    return records;
}

std::filesystem::path EventLog::NewerHalf() {
    return Files::DataFolder() / "events.jsonl";
}

std::filesystem::path EventLog::OlderHalf() {
    return Files::DataFolder() / "events.old.jsonl";
}

}  // namespace Orvik::Service
