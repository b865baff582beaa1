#pragma once

#include "data/equipment/EquipmentItemData.h"
#include "data/events/EquipmentEvents.h"
#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Image;
class Label;
class VerticalLayout;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
class SimpleTMPButton;
}  // namespace Orvik::Components

namespace BW {
class HighlightVFX;
}

namespace BW::UI {

class CostView;
class EquipmentBasicStatView;
class PerkView;
class UIRarityVariant;

/// Where the player improves one owned weapon: a level for gold, a rank for parts, and a look at its perks.
/// It walks through the owned items with its previous and next buttons.
class PanelSelectEquipment final : public TesselonPanel {
public:
    static void Describe(Fields<PanelSelectEquipment>& fields);

    using PanelController::Init;

    /// Every change on the panel ends here again.
    void Init(Shared<EquipmentItemData> p_ItemData);

    const Shared<EquipmentItemData>& Item() const { return m_EquipmentData; }
    Ref<SimpleTMPButton> BtnUpgrade() const { return m_BtnUpgrade; }
    Ref<SimpleTMPButton> BtnRankUp() const { return m_BtnEvolve; }

    void BtnUpgrade_Pressed();
    void BtnEvolve_Pressed();
    void BtnNext_Pressed();
    void BtnPrev_Pressed();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void BuildWeaponStats();
    void BuildTextStats();
    void BuildUpgradeCost();
    void BuildRankUpCost();
    void BuildPerks();
    void Rankup();
    void PlayGlow();
    Routine IERefreshLayout();

    void OnWeaponPerkCreated(const WeaponPerkCreatedEvent&);

    Ref<HighlightVFX> m_EquipmentIconVFX;
    Ref<VerticalLayout> m_VerticalLayout;
    Ref<Image> m_ImgIcon;
    Ref<Label> m_TxtName;
    Ref<Label> m_TxtLevel;
    Ref<Label> m_TxtRarity;
    Ref<UIRarityVariant> m_RarityVariant;

    Ref<SceneObject> m_StatsContainer;
    List<Ref<EquipmentBasicStatView>> m_BasicStatViews;
    Ref<SceneObject> m_TextStatsContainer;
    Ref<Label> m_TxtStats;

    /// Item 0 is the template of each.
    List<Ref<PerkView>> m_PerkViews;
    /// The parent of item 0 is the row, hidden at the top rank.
    List<Ref<CostView>> m_EvolveCostViews;
    Ref<SimpleTMPButton> m_BtnEvolve;
    /// The parent of item 0 is the row, hidden at the level cap.
    List<Ref<CostView>> m_UpgradeCostViews;
    Ref<SimpleTMPButton> m_BtnUpgrade;
    Ref<JustButton> m_BtnNext;
    Ref<JustButton> m_BtnPrev;

    Shared<EquipmentItemData> m_EquipmentData;
};

}  // namespace BW::UI
