/*
 * Holds the entries of one save document in memory and moves them to and from the store through
 * DataSaverContainer. Values are scrambled on their way into the list and unscrambled on their way
 * out, so the list and the document hold the same text. Writing an entry only marks the list as
 * changed; Save turns it into JSON. Positions serve as quick handles, but removing entries shifts
 * them.
 */
#include "data/save/DataSaver.h"

#include "data/save/DataSaverContainer.h"
#include "engine/platform/Files.h"
#include "framework/storage/IEncryption.h"
#include "framework/storage/JsonHelper.h"

namespace Orvik::Pattern::Data {

namespace {

/// The next save overwrites a damaged document, from which a person could still recover much.
void KeepDamaged(std::string_view saverId, const std::string& text) {
    for (int number = 1;; ++number) {
        const auto file = Files::DataFolder() / fmt::format("{}.damaged.{}.txt", saverId, number);
        const std::optional<std::string> kept = Files::Read(file);
        // A number whose file holds another text is passed over, while one with the same text is
        // reused, so repeated starts with the same damage do not pile up copies. If file 1 holds
        // other text and file 2 is missing, the text goes to file 2.
        if (kept && *kept != text) continue;
        if (!kept) Files::Write(file, text);
        Log::Error(fmt::format("The save '{}' is damaged, and was set aside as {}", saverId, file.string()));
        return;
    }
}

}  // namespace

DataSaver::DataSaver(std::string saverIdString, Shared<IEncryption> encryption)
    : m_IdString(std::move(saverIdString)), m_Encryption(std::move(encryption)) {
    const std::string document = GetSavedData();
    // No text means that nothing was stored yet, which is not damage.
    if (document.empty()) return;
    if (std::optional<List<KeyValue>> entries = JsonHelper::ToList<KeyValue>(document)) {
        dataList = std::move(*entries);
    } else {
        KeepDamaged(m_IdString, document);
    }
}

int DataSaver::IndexOf(std::string_view key, int hint) const {
    const std::string storedKey = StoredKey(key);
    // Tested against the key because a removal may have moved another entry to this position. The
    // default of -1 falls through to the search.
    if (dataList.HasIndex(hint) && dataList[hint].k == storedKey) return hint;
    const auto found = std::ranges::find(dataList, storedKey, &KeyValue::k);
    return found == dataList.end() ? -1 : static_cast<int>(found - dataList.begin());
}

int DataSaver::Set(std::string_view key, std::string_view value, std::string_view alias) {
    int index = IndexOf(key);
    if (index < 0) {
        index = dataList.Count();
        // Appended at the end, so the positions that others remember still hold.
        dataList.push_back({.k = StoredKey(key)});
    }
    Set(index, value, alias);
    return index;
}

// The index must be that of an existing entry. The alias is replaced along with the value, so
// leaving it out clears the old one.
void DataSaver::Set(int index, std::string_view value, std::string_view alias) {
    dataList[index].v = Encrypt(value);
    dataList[index].a = alias;
    mIsChanged = true;
}

std::optional<std::string> DataSaver::Get(std::string_view key, int& index) const {
    index = IndexOf(key);
    return Get(index);
}

std::optional<std::string> DataSaver::Get(int index) const {
    if (!dataList.HasIndex(index)) return std::nullopt;
    return Decrypt(dataList[index].v);
}

bool DataSaver::GetBoolean(std::string_view key, int& index, bool defaultValue) const {
    return ParseBool(Get(key, index).value_or("")).value_or(defaultValue);
}

void DataSaver::Remove(std::string_view key) {
    if (const int index = IndexOf(key); index >= 0) RemoveKeys({index});
}

void DataSaver::RemoveKeys(List<int> indexes) {
    // From the back, so that a removal does not shift the positions still to come: {1, 3} removes
    // 3, then 1. The indexes must be distinct, as a repeated one would remove the entry that moved
    // up.
    std::ranges::sort(indexes, std::greater());
    for (const int index : indexes) dataList.RemoveAt(index);
    mIsChanged = true;
}

void DataSaver::RemoveAll() {
    dataList.clear();
    Save(true);
}

void DataSaver::Save(bool force) {
    // The exchange stands first so that a forced save clears the mark too; behind `force` it would
    // be skipped.
    if (std::exchange(mIsChanged, false) || force) SetSavedData(JsonHelper::ToJson(dataList));
}

std::string DataSaver::GetCurrentData() const {
    List<KeyValue> sorted = dataList;
    // Compared as numbers, "2.9" comes before "2.10". Sorting a copy keeps the positions in the
    // live list.
    std::ranges::sort(sorted, std::less(), [](const KeyValue& entry) { return KeyPath(entry.k); });
    return JsonHelper::ToJson(sorted);
}

std::string DataSaver::GetSavedData() const {
    return DataSaverContainer::GetData(m_IdString);
}

void DataSaver::SetSavedData(std::string_view content) const {
    DataSaverContainer::SetData(m_IdString, content);
}

std::string DataSaver::StoredKey(std::string_view key) const {
    return ENCRYPT_KEY ? Encrypt(key) : std::string(key);
}

std::string DataSaver::Encrypt(std::string_view value) const {
    return m_Encryption ? m_Encryption->Encrypt(value) : std::string(value);
}

std::string DataSaver::Decrypt(const std::string& scrambled) const {
    return m_Encryption ? m_Encryption->Decrypt(scrambled) : scrambled;
}

}  // namespace Orvik::Pattern::Data
