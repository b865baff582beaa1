/*
 * Passes typed reads and writes to one key-value store per run, which the first access opens.
 * Setters change memory only; Flush commits, EndFrame does the same unless the last attempt
 * failed, and FlushAndBackUp renews the backup after a successful commit.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"

namespace Engine::Preferences {
namespace {

/// Empty until first used, so that a run which needs no preferences never touches the disk.
struct Opened {
    std::optional<KeyValueStore> store;
    bool lastFlushFailed = false;
};

KeyValueStore& Store() {
    std::optional<KeyValueStore>& store = PerRun<Opened>().store;
    if (!store) store.emplace(Files::DataFolder() / "preferences.db");
    return *store;
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    return Store().Get<int>(key).value_or(defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Store().Get<float>(key).value_or(defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Store().Get<std::string>(key).value_or(std::string(defaultValue));
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return Store().All().contains(key);
}

void DeleteKey(std::string_view key) {
    Store().Remove(key);
}

void DeleteAll() {
    Store().Clear();
}

bool Flush() {
    Opened& opened = PerRun<Opened>();
    // With no store open there is nothing to write: that counts as success, and the store stays
    // unopened.
    opened.lastFlushFailed = opened.store && !opened.store->Flush();
    return !opened.lastFlushFailed;
}

void EndFrame() {
    // A full disk is not worth trying sixty times a second.
    if (!PerRun<Opened>().lastFlushFailed) Flush();
}

void FlushAndBackUp() {
    // The store is tested first because Store() would open one merely to back it up.
    if (PerRun<Opened>().store && Flush()) Store().BackUp();
}

}  // namespace Engine::Preferences
