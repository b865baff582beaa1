/*
 * Writes each text to a file of its own, wrapped in a small JSON object, and unwraps it on
 * reading. Every access goes through PathOf, which turns the name into a path.
 */
#include "data/save/basic/BinarySaver.h"

#include "engine/platform/Files.h"

namespace Orvik::Pattern::DataBasic {

namespace {

std::filesystem::path PathOf(std::string_view fileName) {
    const std::filesystem::path name = std::string(fileName).append(BinarySaver::EXTENSION);
    // A name such as "a/b" would lead out of the data folder's top level.
    if (name.has_parent_path()) throw std::invalid_argument(fmt::format("'{}' is no file name", fileName));
    return Files::DataFolder() / name;
}

}  // namespace

void BinarySaver::SaveBinary(std::string_view data, std::string_view fileName) {
    if (!Files::Write(PathOf(fileName), ToJsonText(DataWrap{std::string(data)}))) {
        throw std::runtime_error(fmt::format("Cannot write {}{}", fileName, EXTENSION));
    }
}

std::string BinarySaver::LoadBinary(std::string_view fileName) {
    const std::filesystem::path file = PathOf(fileName);
    if (!std::filesystem::exists(file)) return "";
    const std::optional<DataWrap> wrap = FromJsonText<DataWrap>(Files::Read(file).value_or(""));
    // Thrown so that a damaged file is not taken for an empty save, which is what a missing file
    // reads as.
    if (!wrap) throw ContentError(fmt::format("Cannot read {}{}", fileName, EXTENSION));
    return wrap->text;
}

void BinarySaver::DeleteFile(std::string_view fileName) {
    // Removing a file that does not exist is no error.
    std::filesystem::remove(PathOf(fileName));
}

}  // namespace Orvik::Pattern::DataBasic
