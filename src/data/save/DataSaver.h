#pragma once

#include <optional>
#include <string>

#include "data/save/KeyValue.h"

namespace Orvik::Common {
class IEncryption;
}

namespace Orvik::Pattern::Data {

/// The texts of many saved fields, in the order of their first write, stored as one JSON document.
class DataSaver {
public:
    /// Whether a scrambler also scrambles the key paths.
    static constexpr bool ENCRYPT_KEY = false;

    /// Reads the stored document. A damaged one is set aside in the data folder, and the list starts empty.
    DataSaver(std::string saverIdString, Shared<IEncryption> encryption);

    /// Also the preference key of the document.
    const std::string& IdString() const { return m_IdString; }

    /// The position of a key's entry, or -1. A `hint` that still holds that key saves the search.
    int IndexOf(std::string_view key, int hint = -1) const;

    /// Adds the entry when it is missing, and gives its position.
    int Set(std::string_view key, std::string_view value, std::string_view alias = {});
    void Set(int index, std::string_view value, std::string_view alias = {});

    /// None when there is no such entry.
    std::optional<std::string> Get(std::string_view key, int& index) const;
    std::optional<std::string> Get(int index) const;
    bool GetBoolean(std::string_view key, int& index, bool defaultValue) const;

    void Remove(std::string_view key);
    void RemoveKeys(List<int> indexes);
    /// Stores the empty document at once.
    void RemoveAll();

    /// Stores the document, if it has changed or `force` is set.
    void Save(bool force);

    /// The entries as they are now, in the order of their key paths.
    std::string GetCurrentData() const;
    std::string GetSavedData() const;
    /// Goes straight to the store, and leaves the entries as they are.
    void SetSavedData(std::string_view content) const;

private:
    friend class DataSaverContainer;

    std::string StoredKey(std::string_view key) const;
    std::string Encrypt(std::string_view value) const;
    std::string Decrypt(const std::string& scrambled) const;

    std::string m_IdString;
    Shared<IEncryption> m_Encryption;
    List<KeyValue> dataList;
    bool mIsChanged = false;
};

}  // namespace Orvik::Pattern::Data
