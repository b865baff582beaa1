/*
 * Registers the savers of a run by id and moves whole documents between them, the preference store
 * and the export. The ids are also kept in a preference of their own, so documents can be listed
 * before their savers exist. An export is a document of documents: each entry has a saver id as
 * its key and that saver's JSON text as its value. An import parses both levels completely before
 * it writes anything.
 */
#include "data/save/DataSaverContainer.h"

#include "data/save/basic/BinarySaver.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/storage/JsonHelper.h"

namespace Orvik::Pattern::Data {

namespace {

constexpr char kSeparator = ':';

// A type of its own, by which PerRun finds this map.
struct Registry {
    OrderedMap<std::string, Shared<DataSaver>> savers;
};

OrderedMap<std::string, Shared<DataSaver>>& Savers() {
    return PerRun<Registry>().savers;
}

List<std::string> SaverIds() {
    List<std::string> ids = DataSaverContainer::GetSaverKeys();
    // The stored list ":a:b" splits into "", "a" and "b"; the blank one names no saver.
    ids.RemoveIf(std::mem_fn(&std::string::empty));
    return ids;
}

/// Leaves the flush to the caller.
void Store(std::string_view saverKey, std::string_view data) {
    if (DataSaverContainer::USE_PLAYERPREFS) Preferences::SetString(saverKey, data);
    if (DataSaverContainer::USE_BINARY) BinarySaver::SaveBinary(data, saverKey);
}

/// Stricter than loading, since any array of objects would pass as a list of blank entries, and wipe the save.
std::optional<List<KeyValue>> ParseEntries(std::string_view json) {
    std::optional<List<KeyValue>> entries = FromJsonText<List<KeyValue>>(json);
    // An entry without a key could never be looked up. An empty list passes, since a saver with no
    // entries is valid.
    if (entries && std::ranges::any_of(*entries, &std::string::empty, &KeyValue::k)) return std::nullopt;
    return entries;
}

}  // namespace

Shared<DataSaver> DataSaverContainer::CreateSaver(const std::string& idString, Shared<IEncryption> encryption) {
    if (Savers().Contains(idString)) {
        Log::Error("Saver " + idString + " Existed");
        return nullptr;
    }
    // The constructor already reads the stored document through GetData, so the saver is filled
    // before it is registered.
    const Shared<DataSaver> saver = MakeShared<DataSaver>(idString, std::move(encryption));
    StoreSaverKey(idString);
    return Savers()[idString] = saver;
}

// Null for an unknown id; FunData relies on this to notice a missing saver.
Shared<DataSaver> DataSaverContainer::GetSaver(const std::string& idString) {
    return Savers().ValueOr(idString, nullptr);
}

void DataSaverContainer::StoreSaverKey(const std::string& saverKey) {
    if (GetSaverKeys().Contains(saverKey)) return;
    // The first id "a" gives ":a", the next makes it ":a:b". An id must not contain the separator,
    // or it would be read back as two.
    Preferences::SetString(NOTHING, Preferences::GetString(NOTHING) + kSeparator + saverKey);
    Preferences::Flush();
}

List<std::string> DataSaverContainer::GetSaverKeys() {
    const std::string keys = Preferences::GetString(NOTHING);
    return keys.empty() ? List<std::string>() : Split(keys, kSeparator);
}

std::string DataSaverContainer::GetData(std::string_view saverKey) {
    return USE_PLAYERPREFS ? Preferences::GetString(saverKey) : BinarySaver::LoadBinary(saverKey);
}

void DataSaverContainer::SetData(std::string_view saverKey, std::string_view data) {
    Store(saverKey, data);
    Preferences::Flush();
}

std::string DataSaverContainer::GetAllData() {
    List<KeyValue> documents;
    // Read from the store, so entries that a saver has not saved yet are left out.
    for (const std::string& id : SaverIds()) documents.push_back({.k = id, .v = GetData(id)});
    return JsonHelper::ToJson(documents);
}

std::optional<DataSaverContainer::Documents> DataSaverContainer::ParseExport(std::string_view jsonData) {
    Documents documents;
    // An unreadable export becomes an empty list here, and ends as none in the last line.
    for (const KeyValue& document : ParseEntries(jsonData).value_or(List<KeyValue>())) {
        std::optional<List<KeyValue>> entries = ParseEntries(document.v);
        // One bad document refuses the whole export. A document under the key of the id list would
        // overwrite that list.
        if (!entries || document.k == NOTHING) return std::nullopt;
        // If an id occurs twice, the later document wins.
        documents[document.k] = std::move(*entries);
    }
    return documents.empty() ? std::nullopt : std::optional(std::move(documents));
}

// The groups are not told. DataManager::Import stages them before and reloads them after, and
// other callers have to see to that themselves.
bool DataSaverContainer::ImportData(std::string_view jsonData) {
    const std::optional<Documents> documents = ParseExport(jsonData);
    if (!documents) {
        Log::Error("Nothing was imported: the export is unreadable");
        return false;
    }
    for (const auto& [id, entries] : *documents) {
        Store(id, JsonHelper::ToJson(entries));
        // A live saver must take the entries too, or its next save would put the old ones back. An
        // id without a saver is stored all the same, and is read when its saver is created.
        if (const Shared<DataSaver> saver = GetSaver(id)) saver->dataList = entries;
    }
    Preferences::Flush();
    return true;
}

List<KeyValue> DataSaverContainer::GetAllDataKeyValues(std::string_view saverKey) {
    // The values are still as stored, scrambled if the saver scrambles them. An unreadable
    // document gives an empty list.
    return JsonHelper::ToList<KeyValue>(GetData(saverKey)).value_or(List<KeyValue>());
}

DataSaverContainer::Documents DataSaverContainer::GetAllDataKeyValues() {
    Documents documents;
    for (const std::string& id : SaverIds()) documents[id] = GetAllDataKeyValues(id);
    return documents;
}

void DataSaverContainer::DeleteAll() {
    // Each saver stores its emptied document at once, but its groups keep the values they hold.
    for (const auto& [id, saver] : Savers()) saver->RemoveAll();
    // Before the game has loaded there are no savers, only their documents.
    if (Savers().empty()) {
        for (const std::string& id : SaverIds()) Preferences::DeleteKey(id);
    }
    Preferences::Flush();
}

void DataSaverContainer::LogData() {
    const List<std::string> ids = SaverIds();
    for (const std::string& id : ids) Log::Info("Key " + id + ": " + GetData(id));
    if (ids.empty()) Log::Info("No Data");
}

bool DataSaverContainer::BackupData(const std::filesystem::path& filePath) {
    return Files::Write(filePath, GetAllData());
}

bool DataSaverContainer::RestoreData(const std::filesystem::path& filePath) {
    const std::string text = Files::Read(filePath).value_or("");
    // A missing or empty file gives false without the error that ImportData logs.
    return !text.empty() && ImportData(text);
}

}  // namespace Orvik::Pattern::Data
