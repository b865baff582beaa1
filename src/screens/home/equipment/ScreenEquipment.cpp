/*
 * Drives a page with two sub-tabs, weapon cards and active skill cards, of which one list is
 * visible at a time. Init draws the weapons tab, and the toggle handlers then switch through
 * Refresh, which swaps the scroll views, rebuilds the cards of the tab being opened and updates
 * the notification dots. Events for player level and unlocks keep cards and dots current between
 * switches. The lock is handled apart from the tabs by ApplyLock, which runs on Init and again on
 * every Commit.
 */
#include "screens/home/equipment/ScreenEquipment.h"

#include "data/GameData.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/progress/ProgressGroup.h"
#include "data/skills/SkillsGroup.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "framework/events/EventDispatcher.h"
#include "framework/scene/ItemLists.h"
#include "screens/home/equipment/WeaponView.h"
#include "screens/home/skills/ActiveSkillView.h"
#include "ui/widgets/CustomToggleTab.h"

namespace BW::UI {

REGISTER_COMPONENT(ScreenEquipment);

namespace {

EquipmentsGroupV2& Equipments() {
    return GameData::Instance()->EquipmentsGroupV2();
}

SkillsGroup& Skills() {
    return GameData::Instance()->SkillsGroup();
}

}  // namespace

void ScreenEquipment::Describe(Fields<ScreenEquipment>& fields) {
    fields.Base<MainMenuScrollItem>();
    fields.Add("m_LockMessage", &ScreenEquipment::m_LockMessage);
    fields.Add("m_TabWeapons", &ScreenEquipment::m_TabWeapons);
    fields.Add("m_TabPowers", &ScreenEquipment::m_TabPowers);
    fields.Add("m_ScrollRectWeapons", &ScreenEquipment::m_ScrollRectWeapons);
    fields.Add("m_ScrollRectPowers", &ScreenEquipment::m_ScrollRectPowers);
    fields.Add("m_WeaponViews", &ScreenEquipment::m_WeaponViews);
    fields.Add("m_ActiveSkillsView", &ScreenEquipment::m_ActiveSkillsView);
    fields.Add("m_BuzzEquipment", &ScreenEquipment::m_BuzzEquipment);
    fields.Add("m_BuzzPower", &ScreenEquipment::m_BuzzPower);
}

void ScreenEquipment::OnCreate() {
    // The page's component is off but for the frames in which it commits, and so never starts before its first
    // commit: its object's life bounds what it hears.
    m_TabWeapons->onValueChanged.Add(this, &ScreenEquipment::TabWeapons_Changed);
    m_TabPowers->onValueChanged.Add(this, &ScreenEquipment::TabPowers_Changed);
    EventDispatcher::AddListener<PlayerLevelChangedEvent>(this, &ScreenEquipment::OnPlayerLevelChanged);
    EventDispatcher::AddListener<EquipmentUnlockedEvent>(this, &ScreenEquipment::OnEquipmentUnlocked);
    EventDispatcher::AddListener<ActiveSkillUnlockedEvent>(this, &ScreenEquipment::OnActiveSkillUnlocked);
}

// Mirrors the dispatcher listeners added in OnCreate. A listener added there needs its removal
// here, or the dispatcher would be left with an entry for a destroyed page.
void ScreenEquipment::OnDestroy() {
    EventDispatcher::RemoveListener<EquipmentUnlockedEvent>(this, &ScreenEquipment::OnEquipmentUnlocked);
    EventDispatcher::RemoveListener<ActiveSkillUnlockedEvent>(this, &ScreenEquipment::OnActiveSkillUnlocked);
    EventDispatcher::RemoveListener<PlayerLevelChangedEvent>(this, &ScreenEquipment::OnPlayerLevelChanged);
}

void ScreenEquipment::Init() {
    // The redraw is forced because m_CurTab already starts as Weapons, and an unforced Refresh
    // would return without building a card.
    Refresh(Tab::Weapons, true);
    // Should this raise TabWeapons_Changed, the handler's unforced Refresh finds the tab already
    // current and does nothing, so the cards are not built twice.
    m_TabWeapons->SetIsOn(true);
    ApplyLock();
}

// Canvas and lock message are set from one answer and are opposites. As Commit repeats this, a
// change in the lock shows at the next commit without an event of its own.
void ScreenEquipment::ApplyLock() {
    const bool unlocked = Equipments().IsUnlocked();
    m_MainCanvas->SetEnabled(unlocked);
    m_LockMessage->SetActive(!unlocked);
}

// Opening the tab that is already current is skipped unless pReNew asks for a rebuild.
void ScreenEquipment::Refresh(Tab pTab, bool pReNew) {
    if (pTab == m_CurTab && !pReNew) return;
    const bool weapons = pTab == Tab::Weapons;
    // Both views follow the same flag, so exactly one is left active.
    m_ScrollRectPowers->Owner().SetActive(!weapons);
    m_ScrollRectWeapons->Owner().SetActive(weapons);
    if (weapons) {
        RefreshWeapons();
    } else {
        RefreshActiveSkills();
    }
    m_CurTab = pTab;
    RefreshBuzzs();
}

void ScreenEquipment::RefreshWeapons() {
    // Releasing comes before the lock check, so a locked page ends up with no weapon cards in use,
    // rather than with old ones.
    ComponentExtension::Free(m_WeaponViews);
    if (!Equipments().IsUnlocked()) return;
    const Ref<SceneObject> content = m_ScrollRectWeapons->Content()->Owner();
    for (const Shared<EquipmentDefinition>& definition : DataCollection::Instance().GetWeapons()) {
        const Ref<WeaponView> card = ComponentExtension::Obtain(m_WeaponViews, content);
        card->Init(definition);
        card->Owner().SetActive(true);
    }
}

void ScreenEquipment::RefreshActiveSkills() {
    ComponentExtension::Free(m_ActiveSkillsView);
    // New cards go beside the template, so the list must hold at least that item.
    const Ref<SceneObject> parent = m_ActiveSkillsView[0]->Owner().Parent();
    for (const Ref<ActiveSkillData>& skill : Skills().GetActiveSkills()) {
        const Ref<ActiveSkillView> card = ComponentExtension::Obtain(m_ActiveSkillsView, parent);
        card->Init(skill);
        card->Owner().SetActive(true);
    }
}

// Sets both dots whichever tab is open, since each also tells the player about the tab not being
// looked at.
void ScreenEquipment::RefreshBuzzs() {
    m_BuzzEquipment->SetActive(Equipments().HasNotification());
    m_BuzzPower->SetActive(Skills().HasActiveSkillNotice());
}

// Expects an owned item: cards of weapons that are not owned have id 0, so an id of 0 would match
// one of those.
Ref<WeaponView> ScreenEquipment::GetWeaponView(const EquipmentItemData& curWeapon) const {
    for (const Ref<WeaponView>& card : m_WeaponViews) {
        if (card->Id() == curWeapon.id) return card;
    }
    return nullptr;
}

Ref<ActiveSkillView> ScreenEquipment::GetActiveSkillView(int pId) const {
    for (const Ref<ActiveSkillView>& card : m_ActiveSkillsView) {
        // Data is tested first because a card may not have been given a skill yet, as with an
        // unused template.
        if (card->Data() && card->Data()->Id() == pId) return card;
    }
    return nullptr;
}

// The toggle reports being switched off as well; only the tab that turns on causes a refresh, so
// one switch does not redraw twice.
void ScreenEquipment::TabWeapons_Changed(bool on) {
    if (on) Refresh(Tab::Weapons, false);
}

void ScreenEquipment::TabPowers_Changed(bool on) {
    if (on) Refresh(Tab::Powers, false);
}

// RefreshWeapons builds nothing while the page is locked, so reaching level 2 has to build the
// weapon cards without a tab switch. Level 3 does the same for the skill cards. Either list is
// rebuilt even if its tab is hidden, and the dots are updated on each level change.
void ScreenEquipment::OnPlayerLevelChanged(const PlayerLevelChangedEvent&) {
    const int level = GameData::Instance()->ProgressGroup().PlayerLevel();
    if (level == 2) RefreshWeapons();
    if (level == 3) RefreshActiveSkills();
    RefreshBuzzs();
}

void ScreenEquipment::OnEquipmentUnlocked(const EquipmentUnlockedEvent&) {
    // Tests the object and not the component, which is off between commits. On an inactive page
    // the dot keeps its state until a later refresh.
    if (Owner().IsActive()) m_BuzzEquipment->SetActive(Equipments().HasNotification());
}

void ScreenEquipment::OnActiveSkillUnlocked(const ActiveSkillUnlockedEvent&) {
    // Same rule as for the equipment dot, applied to the powers dot.
    if (Owner().IsActive()) m_BuzzPower->SetActive(Skills().HasActiveSkillNotice());
}

}  // namespace BW::UI
