#pragma once

#include <filesystem>

#include "data/save/DataSaver.h"

namespace Orvik::Pattern::Data {

/// The savers of this run, their documents in the preference store, and the export that holds them all.
class DataSaverContainer {
public:
    /// The entries of each saver, by its id.
    using Documents = OrderedMap<std::string, List<KeyValue>>;

    /// The preference key of the list of saver ids.
    static constexpr std::string_view NOTHING = "6597123654782136";
    /// Where documents are kept.
    static constexpr bool USE_PLAYERPREFS = true;
    static constexpr bool USE_BINARY = false;

    /// Empty when the id is taken.
    static Shared<DataSaver> CreateSaver(const std::string& idString, Shared<IEncryption> encryption = nullptr);
    static Shared<DataSaver> GetSaver(const std::string& idString);

    /// Every saver id ever used on this device. The first is empty, as the stored list begins with its separator.
    static List<std::string> GetSaverKeys();

    static std::string GetData(std::string_view saverKey);
    /// Reaches the disk before it returns.
    static void SetData(std::string_view saverKey, std::string_view data);

    /// The export document: one entry for each saver, holding its document as last stored.
    static std::string GetAllData();
    /// None when the export is empty, or any part of it is unreadable.
    static std::optional<Documents> ParseExport(std::string_view jsonData);
    /// Takes over all documents of an export, or none.
    static bool ImportData(std::string_view jsonData);

    static List<KeyValue> GetAllDataKeyValues(std::string_view saverKey);
    static Documents GetAllDataKeyValues();

    /// Empties every document. The list of saver ids stays.
    static void DeleteAll();
    static void LogData();

    static bool BackupData(const std::filesystem::path& filePath);
    static bool RestoreData(const std::filesystem::path& filePath);

private:
    static void StoreSaverKey(const std::string& saverKey);
};

}  // namespace Orvik::Pattern::Data
