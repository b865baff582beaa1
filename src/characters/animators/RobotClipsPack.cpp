/*
 * Looks clips up by asset name, pairing each slot of `animations` with the same position in
 * AssetNames().
 */
#include "characters/animators/RobotClipsPack.h"

namespace BW::GamePlay {

RobotClipsPack::ClipAsset RobotClipsPack::GetAnimation(const std::string& name) const {
    const std::span<const char* const> names = AssetNames();
    for (int i = 0; i < animations.Count() && i < static_cast<int>(names.size()); ++i) {
        if (names[i] == name) return animations[i];
    }
    return nullptr;
}

List<std::string> RobotClipsPack::GetNames() const {
    const std::span<const char* const> names = AssetNames();
    // The shorter length wins: with `animations` empty no names come back, though AssetNames() is
    // full.
    return {names.begin(), names.begin() + std::min(animations.size(), names.size())};
}

}  // namespace BW::GamePlay
