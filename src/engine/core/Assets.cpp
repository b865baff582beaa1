/*
 * Finds content by path and keeps it for the run. A text given to Put comes before the files on
 * disk. ParsedFile keeps each document as parsed, and Document works the inheritance in anew on
 * every call. Finished assets sit in a cache of their own, which the header's templates fill
 * through CacheSlot.
 */
#include "engine/core/Assets.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <typeindex>

#include <fmt/format.h>

#include "engine/core/Inheritance.h"
#include "engine/core/PerRun.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct Library {
    std::map<std::string, std::string, std::less<>> standIns;
    std::map<std::string, Json, std::less<>> parsedFiles;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
};

/// Beside the program, so that the working directory does not matter.
const List<fs::path>& Roots() {
    static const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    static const List<fs::path> roots = {home / "assets", home / "generated"};
    return roots;
}

// For Data/Maps it tries assets/Data/Maps.json, then assets/Data/Maps, then the same two under
// generated, so the first root wins.
std::optional<fs::path> FindFile(std::string_view path) {
    std::error_code ignored;
    for (const fs::path& root : Roots()) {
        for (const char* extension : {".json", ""}) {
            fs::path file = fmt::format("{}/{}{}", root.string(), path, extension);
            if (fs::is_regular_file(file, ignored)) return file;
        }
    }
    return std::nullopt;
}

const Json& ParsedFile(std::string_view path) {
    auto& parsed = PerRun<Library>().parsedFiles;
    if (const auto found = parsed.find(path); found != parsed.end()) return found->second;

    const std::optional<std::string> text = Assets::ReadText(path);
    if (!text) throw ContentError(fmt::format("{}: no such asset", path));
    try {
        // Nothing is kept when parsing throws. The reference holds until Put erases that path.
        return parsed.emplace(path, Json::Parse(*text)).first->second;
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace

Json Assets::Document(std::string_view path) {
    return ResolveInheritance(path, ParsedFile);
}

std::optional<std::string> Assets::ReadText(std::string_view path) {
    const auto& standIns = PerRun<Library>().standIns;
    if (const auto found = standIns.find(path); found != standIns.end()) return found->second;

    const std::optional<fs::path> file = FindFile(path);
    if (!file) return std::nullopt;
    // An empty file gives an empty string, not nullopt.
    std::ostringstream bytes;
    bytes << std::ifstream(*file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

bool Assets::Exists(std::string_view path) {
    return PerRun<Library>().standIns.contains(path) || FindFile(path);
}

List<std::string> Assets::PathsIn(std::string_view folder) {
    // The set sorts the paths and merges one that is found under both roots.
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        std::error_code missingFolder;
        // With an error code, a folder that one root lacks gives an empty range and does not
        // throw.
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            if (file.extension() == ".json") paths.insert(file.lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

void Assets::Put(std::string_view path, std::string text) {
    Library& library = PerRun<Library>();
    library.standIns[std::string(path)] = std::move(text);
    // Otherwise Document would go on using the earlier parse. Assets already loaded stay as they
    // are.
    library.parsedFiles.erase(std::string(path));
}

std::shared_ptr<void>& Assets::CacheSlot(const std::type_info& type, std::string_view path) {
    // Makes an empty slot if there is none. References into a map survive insertions, so Require
    // can hold this one while reading its asset loads others.
    return PerRun<Library>().loaded[{type, std::string(path)}];
}

}  // namespace Engine
