/*
 * Keeps keyed values in memory and in an SQLite file, with a second file as backup. Construction
 * loads the main file or, failing that, the backup; Set, Remove and Clear then touch only memory
 * until Flush rewrites the whole table in one transaction and, when the interval is up, calls
 * BackUp. An unreadable file is either moved aside as damaged or marked off limits, which bars
 * writing over it. The helpers throw StoreError, which Load, Flush and BackUp catch.
 */
#include "engine/platform/KeyValueStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Entries = KeyValueStore::Entries;
using Value = KeyValueStore::Value;

/// Milliseconds of progress that a damaged store can cost.
constexpr int64_t kBackupInterval = 60'000;

struct StoreError : std::runtime_error {
    explicit StoreError(int code) : runtime_error(sqlite3_errstr(code)), code(code) {}

    /// As opposed to trouble with the disk or with permissions. A plain error means that the table is gone.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

int Check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw StoreError(code);
    return code;
}

/// Closing one rolls back whatever it has not committed.
class Database {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    Database(const fs::path& file, int flags) {
        sqlite3* handle = nullptr;
        const int code = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
        // SQLite may hand out a handle even when opening fails, and that one needs closing too, so
        // it is owned before the check can throw.
        m_Handle.reset(handle);
        Check(code);
    }

    void Run(const char* sql) { Check(sqlite3_exec(m_Handle.get(), sql, nullptr, nullptr, nullptr)); }

    // A statement must go before its Database, as sqlite3_close refuses while one is left.
    // Declaring the Database first ensures this.
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_Handle.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

private:
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_Handle{nullptr, sqlite3_close};
};

/// SQLite checks its own structure, but would not notice a changed byte inside a value.
int64_t Checksum(std::string_view key, const Value& value) {
    Digest digest;
    // With the key included, a value found under a changed key is caught too.
    digest.Add(key);
    std::visit([&](const auto& held) { digest.Add(held); }, value);
    return static_cast<int64_t>(digest.Value());
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const char* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    // An empty blob comes back as null. Asking for the length keeps zero bytes inside a text.
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

Value ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // How SQLite stores NaN.
        default: return ColumnText(row, column);
    }
}

int BindValue(sqlite3_stmt* row, int column, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(row, column, *number);
    if (const float* number = std::get_if<float>(&value)) return sqlite3_bind_double(row, column, *number);
    const std::string& text = std::get<std::string>(value);
    // Bound without a copy, so the value must stay put until the step. An empty string's data is
    // not null, so it is stored as an empty blob; a NULL would be read back as NaN.
    return sqlite3_bind_blob64(row, column, text.data(), text.size(), SQLITE_STATIC);
}

Entries ReadEntries(const fs::path& file) {
    // Writable where possible, so that a commit that was cut short is rolled back.
    Database database(file, SQLITE_OPEN_READWRITE);
    const auto check = database.Prepare("PRAGMA integrity_check(1)");
    Check(sqlite3_step(check.get()));
    if (ColumnText(check.get(), 0) != "ok") throw StoreError(SQLITE_CORRUPT);

    Entries entries;
    const auto row = database.Prepare("SELECT key, value, checksum FROM entries");
    while (Check(sqlite3_step(row.get())) == SQLITE_ROW) {
        const auto& [key, value] = *entries.emplace(ColumnText(row.get(), 0), ColumnValue(row.get(), 1)).first;
        // A repeated key usually fails here too: after "gold" 5, a row with "gold" 7 leaves 5 in
        // place, whose checksum does not match that row's.
        if (Checksum(key, value) != sqlite3_column_int64(row.get(), 2)) throw StoreError(SQLITE_CORRUPT);
    }
    return entries;
}

void WriteEntries(const fs::path& file, const Entries& entries) {
    Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Comes before BEGIN, since SQLite does not change this setting inside a transaction.
    if (Files::IsDataFolderDisposable()) database.Run("PRAGMA synchronous = OFF");
    // The value column has no declared type, so SQLite keeps an int 1 and a float 1.0 apart, as
    // reading them back requires. Emptying and refilling in one transaction means that a failure
    // halfway leaves the old entries.
    database.Run("BEGIN; CREATE TABLE IF NOT EXISTS entries (key TEXT, value, checksum INTEGER); DELETE FROM entries");
    const auto row = database.Prepare("INSERT INTO entries VALUES (?, ?, ?)");
    for (const auto& [key, value] : entries) {
        Check(sqlite3_bind_text64(row.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
        Check(BindValue(row.get(), 2, value));
        Check(sqlite3_bind_int64(row.get(), 3, Checksum(key, value)));
        Check(sqlite3_step(row.get()));
        // The statement takes new values only after a reset.
        sqlite3_reset(row.get());
    }
    database.Run("COMMIT");
}

/// In doubt, a file is there.
bool IsAbsent(const fs::path& file) {
    std::error_code error;
    return !fs::exists(file, error) && !error;
}

/// Moves a file to the first free name of the form "name.damaged-1".
bool SetAside(const fs::path& file) {
    fs::path aside;
    std::error_code error;
    for (int n = 1; aside.empty() || fs::exists(aside, error); ++n) {
        aside = fmt::format("{}.damaged-{}", file.string(), n);
    }
    fs::rename(file, aside, error);
    if (error) return false;
    // A journal left behind would be applied by SQLite to the next file of the old name. There may
    // be none, so a failure is ignored.
    fs::rename(file.string() + "-journal", aside.string() + "-journal", error);
    return true;
}

}  // namespace

KeyValueStore::KeyValueStore(fs::path file) : m_File(std::move(file)) {
    if (!Load(m_File, m_OffLimits) && Load(BackupFile(), m_BackupOffLimits)) {
        Log::Warning(fmt::format("Restored {} from its backup", m_File.string()));
        // Makes Flush write the main file anew. If that file is off limits, Flush logs an error
        // and leaves it alone.
        m_Changed = true;
        Flush();
    }
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto entry = m_Entries.find(key);
    // An equal value of the same type leaves the store unchanged, which saves a write. NaN equals
    // nothing, so setting it always counts as a change.
    if (entry != m_Entries.end() && entry->second == value) return;
    m_Entries.insert_or_assign(std::string(key), std::move(value));
    m_Changed = true;
}

void KeyValueStore::Remove(std::string_view key) {
    m_Changed |= m_Entries.erase(std::string(key)) > 0;
}

void KeyValueStore::Clear() {
    m_Changed |= !m_Entries.empty();
    m_Entries.clear();
}

bool KeyValueStore::Flush() {
    if (!m_Changed) return true;
    try {
        if (m_OffLimits) throw std::runtime_error("it holds data that could not be read");
        WriteEntries(m_File, m_Entries);
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("Cannot write {}: {}", m_File.string(), error.what()));
        // m_Changed stays set, so the next Flush tries again.
        return false;
    }
    m_Changed = false;
    m_BackupStale = true;
    if (Clock::MillisecondsSinceBoot() >= m_NextBackup) BackUp();
    return true;
}

void KeyValueStore::BackUp() {
    if (!m_BackupStale || m_BackupOffLimits) return;
    // Set before the attempt, so that Flush also waits after a failed one: from 200000 the next is
    // due at 260000. A direct call does not look at this time.
    m_NextBackup = Clock::MillisecondsSinceBoot() + kBackupInterval;
    // Changes in memory since the last commit stay out, and so does a file that has gone bad since then.
    try {
        ReadEntries(m_File);
    } catch (const StoreError&) {
        return;
    }
    // If the read or the write fails, the backup stays stale and a later call tries again.
    if (const auto bytes = Files::Read(m_File)) m_BackupStale = !Files::Write(BackupFile(), *bytes);
}

bool KeyValueStore::Load(const fs::path& file, bool& offLimits) {
    if (IsAbsent(file)) return false;
    try {
        // Assigned only after the whole file has been read, so a failure leaves the entries as
        // they were.
        m_Entries = ReadEntries(file);
        return true;
    } catch (const StoreError& error) {
        // Only damage is moved aside. A file that cannot be opened, say, stays in place and
        // becomes off limits, since its data may still be good; so does a damaged file that cannot
        // be moved.
        offLimits = !error.IsDamage() || !SetAside(file);
        Log::Error(fmt::format("Cannot read {}: {}{}", file.string(), error.what(), offLimits ? "" : "; set aside"));
        return false;
    }
}

fs::path KeyValueStore::BackupFile() const {
    return m_File.string() + ".backup";
}

}  // namespace Engine
