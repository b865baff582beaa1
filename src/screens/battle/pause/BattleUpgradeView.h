#pragma once

#include "ui/views/items/ItemView.h"

namespace BW::Data {
struct MinorPowerUpDefinition;
struct PassiveAbilityDefinition;
}  // namespace BW::Data

namespace BW::UI {

/// One power-up that the hero holds: its icon in the frame of its rarity, with a star for each level it can reach.
/// A minor power-up shows its paired power-up's frame and a mark instead of stars.
class BattleUpgradeView final : public ItemView {
public:
    static void Describe(Fields<BattleUpgradeView>& fields);

    using ItemView::Init;
    void Init(const Shared<PassiveAbilityDefinition>& definition, int level);
    void Init(const Shared<MinorPowerUpDefinition>& definition, int level);
    void Refresh(int level) { Init(m_PowerUp, level); }

    /// For a minor power-up, its paired power-up.
    const Shared<PassiveAbilityDefinition>& PowerUp() const { return m_PowerUp; }
    /// Null unless a minor power-up is shown.
    const Shared<MinorPowerUpDefinition>& MinorPowerUp() const { return m_MinorPowerUp; }

private:
    Ref<SceneObject> m_MinorMask;
    /// Item 0 is the template.
    List<Ref<Image>> m_ImgStars;
    /// A level owned, and a level still open.
    Asset<Sprite> m_SptStar;
    Asset<Sprite> m_SptStarBlack;

    Shared<PassiveAbilityDefinition> m_PowerUp;
    Shared<MinorPowerUpDefinition> m_MinorPowerUp;
};

}  // namespace BW::UI
