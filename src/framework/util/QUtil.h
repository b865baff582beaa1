#pragma once

#include <optional>

#include "framework/debug/TextOf.h"

namespace Engine {
class Material;
}

namespace Orvik::Common::QUtil {

/// Whether a name equals the wanted one or, with `contain`, contains it. Ignores case.
bool NameMatches(std::string_view name, std::string_view wanted, bool contain);

/// The first number in a text, and the text without any occurrence of it. Throws when there is none.
void SeparateStringAndNum(std::string_view text, std::string& numberPart, std::string& stringPart);

/// Skips empty entries.
std::string JoinString(std::string_view separator, List<std::string> texts);

/// Character by character.
void Reverse(std::string& text);

/// "{ (a, 1), (b, 2), }".
std::string DictToString(const auto& dictionary) {
    std::string text = "{ ";
    for (const auto& [key, value] : dictionary) text += "(" + TextOf(key) + ", " + TextOf(value) + "), ";
    return text + "}";
}

/// Throws, with the name of the type, when the handle is empty.
template <class T>
T NullArgumentTest(T value) {
    if (!value) throw std::invalid_argument(TypeName(typeid(T)));
    return value;
}

/// Hands unused memory back to the system.
void CollectGC();

/// Five lines of whole megabytes.
std::string LogMemoryUsages(bool printLog = true);
void LogScreenSafeArea();

/// Writes "Backup/<name>.json" in the data folder, unless there is nothing to keep. With no name given, it is named
/// for the game and the time.
void CreateBackup(std::string_view content, std::optional<std::string> fileName = std::nullopt);

/// Merges the objects' meshes, where they stand, into one on `target`, which is made when missing. The objects are
/// switched off, or destroyed at once.
void CombineMeshs(const List<Ref<SceneObject>>& meshObjects, Asset<Material> material, Ref<SceneObject>& target,
                  bool destroyOriginals);

}  // namespace Orvik::Common::QUtil
