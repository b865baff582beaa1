#include "screens/battle/pause/BattleUpgradeView.h"

#include "data/definitions/DataCollection.h"
#include "data/powerups/MinorPowerUpDefinition.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ItemLists.h"
#include "localization/LocalizationCommon.h"

namespace BW::UI {

REGISTER_COMPONENT(BattleUpgradeView);

void BattleUpgradeView::Describe(Fields<BattleUpgradeView>& fields) {
    fields.Base<ItemView>();
    fields.Add("m_MinorMask", &BattleUpgradeView::m_MinorMask);
    fields.Add("m_ImgStars", &BattleUpgradeView::m_ImgStars);
    fields.Add("m_SptStar", &BattleUpgradeView::m_SptStar);
    fields.Add("m_SptStarBlack", &BattleUpgradeView::m_SptStarBlack);
}

void BattleUpgradeView::Init(const Shared<PassiveAbilityDefinition>& definition, int level) {
    m_PowerUp = definition;
    m_MinorPowerUp = nullptr;
    Init(definition->Icon(), LocalizationCommon::Get(LocalizationCommon::LV_X, level), definition->rarity);
    if (m_MinorMask) m_MinorMask->SetActive(false);

    ComponentExtension::Free(m_ImgStars);
    for (int i = 0; i < definition->stack; ++i) {
        const Ref<Image> star = ComponentExtension::Obtain(m_ImgStars, m_ImgStars[0]->Owner().Parent());
        star->SetSprite(i < level ? m_SptStar : m_SptStarBlack);
        star->Owner().SetActive(true);
    }
    // The stars alone tell the level.
    txtValue->Owner().SetActive(false);
}

void BattleUpgradeView::Init(const Shared<MinorPowerUpDefinition>& definition, int /*level*/) {
    m_MinorPowerUp = definition;
    m_PowerUp = DataCollection::Instance().GetPowerUp(definition->pairId);
    Init(definition->Icon(), "", m_PowerUp ? m_PowerUp->rarity : 0);
    if (m_MinorMask) m_MinorMask->SetActive(true);
    ComponentExtension::Free(m_ImgStars);
}

}  // namespace BW::UI
