/*
 * Keeps the chosen head and body valid and decides which skins can be unlocked. EnsureSkin runs
 * after loading and reloading, and reads the player level from ProgressGroup, so that level must
 * be usable by then.
 */
#include "data/progress/CustomizationGroup.h"

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/progress/ProgressGroup.h"
#include "data/progress/SkinDefinition.h"

namespace BW::Data {

namespace {

constexpr int kDefaultSkin = 1;

bool IsSkin(int skinId) {
    // Ids are taken to run from 1 to the number of skins without gaps; CanUnlock depends on this
    // when it indexes by skinId - 1.
    return skinId >= 1 && skinId <= DataCollection::Instance().skins.Count();
}

int PlayerLevel() {
    return GameData::Instance()->ProgressGroup().PlayerLevel();
}

}  // namespace

void CustomizationGroup::PostLoad() {
    DataGroup::PostLoad();
    EnsureSkin();
}

void CustomizationGroup::EnsureSkin() {
    if (!IsSkin(HeadId())) SetHeadId(0);
    if (!IsSkin(BodyId())) SetBodyId(0);
    // A new player is about to choose.
    if (PlayerLevel() <= 1 || (HeadId() != 0 && BodyId() != 0)) return;
    // Reached when either part is missing, and both are then replaced: head 3 with body 0 at level
    // 5 becomes 1 and 1.
    UnlockSkin(kDefaultSkin);
    SetHeadId(kDefaultSkin);
    SetBodyId(kDefaultSkin);
}

bool CustomizationGroup::CanUnlock(int skinId, int& levelUnlock) const {
    levelUnlock = 0;
    if (!IsSkin(skinId) || IsUnlockSkin(skinId)) return false;
    levelUnlock = DataCollection::Instance().skins[skinId - 1]->levelUnlock;
    // A level that is too low also gives false, but levelUnlock then tells what is needed.
    return PlayerLevel() >= levelUnlock;
}

bool CustomizationGroup::UnlockSkin(int skinId) {
    // The player level is not checked here; that is left to CanUnlock.
    if (!IsSkin(skinId) || IsUnlockSkin(skinId)) return false;
    m_SkinsUnlocked.Add(skinId);
    return true;
}

bool CustomizationGroup::HasNewSkin() const {
    int levelUnlock = 0;
    return std::ranges::any_of(DataCollection::Instance().skins,
                               [&](const auto& skin) { return CanUnlock(skin->id, levelUnlock); });
}

}  // namespace BW::Data
