#pragma once

#include "data/equipment/EquipmentItemData.h"
#include "data/events/EquipmentEvents.h"
#include "data/events/ProgressEvents.h"
#include "data/events/SkillEvents.h"
#include "ui/scroll/MainMenuScrollItem.h"

namespace Engine {
class ScrollView;
}

namespace Orvik::Components {
class CustomToggleTab;
}

namespace BW::UI {

class ActiveSkillView;
class WeaponView;

/// The Equipment page: a card for every weapon, and on its second sub-tab one for every active skill. Below player
/// level 2 it shows a lock message instead.
class ScreenEquipment final : public MainMenuScrollItem {
public:
    enum class Tab : int32_t { Weapons = 0, Powers = 1 };

    static void Describe(Fields<ScreenEquipment>& fields);

    void Init() override;
    void Commit() override { ApplyLock(); }

    Ref<CustomToggleTab> TabWeapon() const { return m_TabWeapons; }
    Ref<CustomToggleTab> TabPowers() const { return m_TabPowers; }
    Tab CurrentTab() const { return m_CurTab; }

    /// The card of that owned item, released cards included; empty when it has none.
    Ref<WeaponView> GetWeaponView(const EquipmentItemData& curWeapon) const;
    /// The card of that skill, released cards included; empty when it has none.
    Ref<ActiveSkillView> GetActiveSkillView(int pId) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ApplyLock();
    void Refresh(Tab pTab, bool pReNew);
    void RefreshWeapons();
    void RefreshActiveSkills();
    void RefreshBuzzs();

    void TabWeapons_Changed(bool on);
    void TabPowers_Changed(bool on);
    void OnPlayerLevelChanged(const PlayerLevelChangedEvent&);
    // These are heard while the page's object is active, whether or not its per-frame switch is on.
    void OnEquipmentUnlocked(const EquipmentUnlockedEvent&);
    void OnActiveSkillUnlocked(const ActiveSkillUnlockedEvent&);

    Ref<SceneObject> m_LockMessage;
    Ref<CustomToggleTab> m_TabWeapons;
    Ref<CustomToggleTab> m_TabPowers;
    Ref<ScrollView> m_ScrollRectWeapons;
    Ref<ScrollView> m_ScrollRectPowers;
    /// Item 0 of each is the template.
    List<Ref<WeaponView>> m_WeaponViews;
    List<Ref<ActiveSkillView>> m_ActiveSkillsView;
    Ref<SceneObject> m_BuzzEquipment;
    Ref<SceneObject> m_BuzzPower;

    Tab m_CurTab = Tab::Weapons;
};

}  // namespace BW::UI
