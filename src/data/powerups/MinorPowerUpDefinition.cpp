/*
 * Uses pairId, not the row's own id, to choose both the icon and the description key.
 */
#include "data/powerups/MinorPowerUpDefinition.h"

#include "data/settings/AssetsCollection.h"

namespace BW::Data {

void MinorPowerUpDefinition::Describe(Fields<MinorPowerUpDefinition>& fields) {
    fields.Base<AbilityDefinition>();
    fields.Add("pairId", &MinorPowerUpDefinition::pairId);
}

Asset<Sprite> MinorPowerUpDefinition::Icon() const {
    // Sprites count from 0: pairId 3 takes asset 2.
    return AssetsCollection::Instance().passiveAbilitiesIcon.GetAsset(pairId - 1);
}

std::string MinorPowerUpDefinition::GetLocalizedDescription() const {
    return DescriptionUnder(Format("PA_MINOR_DES_{0}", pairId));
}

}  // namespace BW::Data
