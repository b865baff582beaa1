#pragma once

#include <string>

#include "framework/Namespaces.h"

namespace Orvik::Pattern::DataBasic {

/// Keeps texts as files of their own in the data folder. A name that is not a plain file name is refused.
class BinarySaver {
public:
    static constexpr std::string_view EXTENSION = ".sav";

    /// What a file holds.
    struct DataWrap {
        static void Describe(Fields<DataWrap>& fields) { fields.Add("text", &DataWrap::text); }

        std::string text;
    };

    /// These throw when a file cannot be written, read or deleted. A missing one reads as "".
    static void SaveBinary(std::string_view data, std::string_view fileName);
    static std::string LoadBinary(std::string_view fileName);
    static void DeleteFile(std::string_view fileName);
};

}  // namespace Orvik::Pattern::DataBasic
