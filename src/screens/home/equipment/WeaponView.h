#pragma once

#include "data/equipment/EquipmentItemData.h"
#include "data/events/EquipmentEvents.h"
#include "data/events/ProgressEvents.h"

namespace Engine {
class Button;
class Image;
class Label;
class Material;
}  // namespace Engine

namespace Orvik::Components {
class ImageWithTextTMP;
class SimpleTMPButton;
}  // namespace Orvik::Components

namespace BW::UI {

class PerkView;
class UIRarityVariant;

/// One weapon of the Weapons list: the owned one with its level, stats and perks, or a silhouette with the way to
/// unlock it.
class WeaponView final : public Component {
public:
    static void Describe(Fields<WeaponView>& fields);

    void Init(Shared<EquipmentDefinition> pWeaponDef);

    /// The owned item's id; 0 while the weapon is not owned.
    int Id() const { return m_Id; }
    const Shared<EquipmentDefinition>& WeaponDef() const { return m_WeaponDef; }
    Ref<SimpleTMPButton> BtnUnlock() const { return m_BtnUnlock; }
    Ref<SimpleTMPButton> BtnUpgrade() const { return m_BtnUpgrade; }

    void BtnUnlock_Pressed();
    void BtnPreUnlock_Pressed();
    void BtnUpgrade_Pressed();
    void BtnEquip_Pressed();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Shared<EquipmentItemData> OwnedItem() const;
    void RefreshUnlocked();
    void RefreshLocked();
    void RefreshPerks(EquipmentItemData& item);
    void ShowPerkBubble(const PerkView& slot, const WeaponPerkDefinition& perk);
    void RefreshRankUpDot();

    void OnItemChanged(int id);
    void OnEquipped(const EquipmentEquippedEvent& event) { OnItemChanged(event.id); }
    void OnUnequipped(const EquipmentUnEquippedEvent& event) { OnItemChanged(event.id); }
    void OnLevelChanged(const EquipmentLevelChangedEvent& event) { OnItemChanged(event.id); }
    void OnRarityChanged(const EquipmentRarityChangedEvent& event) { OnItemChanged(event.id); }
    void OnPerkCreated(const WeaponPerkCreatedEvent& event);
    void OnCurrencyChanged(const CurrencyChangedEvent& event);

    Ref<Label> m_TxtName;
    Ref<Image> m_ImgIcon;
    /// Lit while the weapon can rank up.
    Ref<SceneObject> m_BuzzUpgrade;
    Ref<UIRarityVariant> m_RarityVariant;
    Asset<Material> m_MatGlow;
    Ref<Image> m_ImgGlow;

    Ref<SceneObject> m_Unlocked;
    Ref<Label> m_Txtlevel;
    Ref<ImageWithTextTMP> m_IwtFireRate;
    Ref<ImageWithTextTMP> m_IwtRange;
    Ref<ImageWithTextTMP> m_IwtPower;
    Ref<SimpleTMPButton> m_BtnUpgrade;
    Ref<Button> m_BtnEquip;
    /// Item 0 is the template.
    List<Ref<PerkView>> m_PerkViews;
    Ref<SceneObject> m_EquippedMark;

    Ref<SceneObject> m_Locked;
    Ref<Label> m_TxtUnlockRequirement;
    Ref<SimpleTMPButton> m_BtnUnlock;
    /// Its label shows the price in gems.
    Ref<SimpleTMPButton> m_BtnPreUnlock;

    Shared<EquipmentDefinition> m_WeaponDef;
    int m_Id = 0;
};

}  // namespace BW::UI
