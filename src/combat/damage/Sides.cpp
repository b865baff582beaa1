/*
 * Maps tags to sides and stamps weapons with theirs; damagers ignore a contact for which SideOf
 * gives none.
 */
#include "combat/damage/Sides.h"

#include "data/settings/GameSettings.h"

namespace BW::GamePlay {

std::optional<CharacterType> SideOf(const SceneObject& object) {
    if (object.Tag() == GameSettings::TagPlayer()) return CharacterType::Player;
    if (object.Tag() == GameSettings::TagEnemy()) return CharacterType::Enemy;
    return std::nullopt;
}

void SetLayerAndTag(SceneObject& object, int layer, const std::string& tag) {
    // Only this object changes; its children keep their own layer and tag.
    object.SetLayer(layer);
    object.SetTag(tag);
}

}  // namespace BW::GamePlay
