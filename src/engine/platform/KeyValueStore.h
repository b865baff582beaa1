#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// Typed values held in memory and committed as a whole to an SQLite file, with a backup beside it.
/// A damaged file is set aside and the backup takes its place.
class KeyValueStore {
public:
    /// Text may hold any bytes.
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    explicit KeyValueStore(std::filesystem::path file);

    /// None when the entry is absent or of another type.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const auto entry = m_Entries.find(key);
        if (entry == m_Entries.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
        return std::get<T>(entry->second);
    }

    const Entries& All() const { return m_Entries; }
    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);
    void Clear();

    /// Commits all changes or none. A failure is logged, and the changes wait for the next flush.
    bool Flush();
    /// Brings the backup up to the last commit. Flushes do so themselves, once a minute at most.
    void BackUp();

private:
    bool Load(const std::filesystem::path& file, bool& offLimits);
    std::filesystem::path BackupFile() const;

    std::filesystem::path m_File;
    Entries m_Entries;
    bool m_Changed = false;
    bool m_BackupStale = false;
    /// The file holds something that we could neither read nor move, so it must not be written over.
    bool m_OffLimits = false;
    bool m_BackupOffLimits = false;
    /// Milliseconds since boot.
    int64_t m_NextBackup = 0;
};

}  // namespace Engine
