// PlayerController: the weapon and the active skills.

#include "characters/BattleAssets.h"
#include "characters/hero/HeroAnimator.h"
#include "characters/hero/PlayerController.h"
#include "characters/hud/HeroHeadHud.h"
#include "characters/hud/RangeAttackRenderer.h"
#include "combat/abilities/PassiveAbilitiesController.h"
#include "combat/attacks/AttackBase.h"
#include "combat/attacks/AttacksController.h"
#include "combat/skills/ActiveSkillBase.h"
#include "data/GameData.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/ids/AnalyticsNames.h"
#include "data/ids/Constants.h"
#include "data/settings/GameSettings.h"
#include "data/skills/SkillsGroup.h"
#include "framework/debug/Debug.h"
#include "services/analytics/QBackendAnalytics.h"

namespace BW::GamePlay {

namespace {

/// A weapon that is in no inventory.
Shared<EquipmentItemData> MakeWeapon(int definitionId, int rarity, int level) {
    const Shared<EquipmentItemData> weapon = MakeShared<EquipmentItemData>();
    weapon->b = definitionId;
    weapon->r = rarity;
    weapon->l = level;
    weapon->q = 1;
    return weapon;
}

// A missing item, one with id 0 and one that IsKnown() rejects all count as not owned. The null
// test has to come first, since the other two read the item.
bool IsOwned(const Shared<EquipmentItemData>& item) {
    return item && item->Id() != 0 && item->IsKnown();
}

// Two separate items count as the same weapon when base id, rarity and level match, whatever else
// differs between them.
bool AreAlike(const EquipmentItemData& a, const EquipmentItemData& b) {
    return a.BaseId() == b.BaseId() && a.Rarity() == b.Rarity() && a.Level() == b.Level();
}

}  // namespace

// The weapon

void PlayerController::InitWeapon(const Shared<EquipmentItemData>& fixedWeapon) {
    // The weapon is chosen in three steps: the fixed one, then the one in the weapon slot, then
    // the default weapon as a common at level 1. A fixed weapon that fails IsOwned is passed over
    // without a message.
    Shared<EquipmentItemData> weapon = fixedWeapon;
    if (!IsOwned(weapon)) {
        weapon = GameData::Instance()->EquipmentsGroupV2().GetEquipmentItemBySlot(IDs::EQUIP_SLOT_WEAPON);
    }
    if (!IsOwned(weapon)) weapon = MakeWeapon(Constants::DEFAULT_WEAPON, IDs::RARITY_COMMON, 1);

    // Returns before anything is changed, so the weapon in hand and its attack stay as they were.
    if (!weapon->Definition()->IsWeapon()) return Debug::LogError("No weapon!");
    // A weapon that stays from the last run still has that run's modifiers in it.
    if (!EquipWeapon(weapon, true)) RefreshWeaponCtrl();
}

bool PlayerController::EquipWeapon(const EquipmentDefinition& definition, int rarity, int level) {
    return EquipWeapon(definition.id, rarity, level);
}

// The item is built on the spot and passed as new, so its attack goes through Init and not
// Refresh.
bool PlayerController::EquipWeapon(int weaponDefId, int rarity, int level) {
    return EquipWeapon(MakeWeapon(weaponDefId, rarity, level), true);
}

// The weapon must not be null. A dead hero, a weapon like the current one or a missing model gives
// false, and all three are tested before the first change, so false means that the old weapon is
// still fully in place. InitWeapon relies on this when it refreshes instead.
bool PlayerController::EquipWeapon(Shared<EquipmentItemData> weapon, bool isNewWeapon) {
    if (IsDead() || (record.weaponData && AreAlike(*record.weaponData, *weapon))) return false;
    const Ref<WeaponModel> model = BattleAssets::Instance().GetWeaponModel(weapon->Definition()->prefabName);
    if (!model) return false;

    // The record has to be set before InitWeaponSkill runs below, as that reads the weapon from
    // here and not from a parameter.
    record.weaponData = weapon;
    const auto settings = BuildWeaponSettings(*weapon);
    // All listed attacks go off first, so that the old weapon's attack does not stay on beside the
    // new one, which is enabled below.
    for (const Ref<AttackBase>& attack : m_AtksController->Attacks()) attack->SetEnabled(false);
    m_WeaponCtrl = m_CharAnimator.As<HeroAnimator>()->EquipWeapon(model)->GetAttackBase();
    if (isNewWeapon) {
        m_WeaponCtrl->Init(this, settings);
    } else {
        m_WeaponCtrl->Refresh(settings);
    }
    m_WeaponCtrl->SetEnabled(true);
    m_AtksController->ActiveAttack(m_WeaponCtrl);

    // Listeners are told last, when the record, the attack and the weapon's skill already belong
    // to the new weapon.
    InitWeaponSkill();
    onCurWeaponChanged.Raise();
    return true;
}

// Builds the stats anew from the weapon's modifiers and the hero's, so calling it again picks up
// changes without adding a modifier twice. It also resizes the range ring, which keeps the ring in
// step with the settings that the attack gets.
Shared<AttackSettings> PlayerController::BuildWeaponSettings(const EquipmentItemData& weapon) {
    m_WeaponStats = MakeShared<TotalStats>(this);
    m_WeaponStats->AddMods(weapon.GetMods());
    m_WeaponStats->AddMods(m_Stats->mods);

    const auto settings = MakeShared<AttackSettings>(*m_WeaponStats);
    m_RangeAttackRenderer->Init(settings->range);
    return settings;
}

// Does nothing until a weapon has been equipped. A set m_WeaponCtrl needs a set record.weaponData,
// which is read here without a test; EquipWeapon fills them in that order.
void PlayerController::RefreshWeaponCtrl() {
    if (m_WeaponCtrl) m_WeaponCtrl->Refresh(BuildWeaponSettings(*record.weaponData));
}

IDs::EquipmentType PlayerController::WeaponType() const {
    return record.weaponData ? record.weaponData->Definition()->type : IDs::EquipmentType{};
}

// Depends on rarity and level alone, so two different weapons that share both have the same base
// value. Without a weapon it is 0.
float PlayerController::GetBaseAttackValue() const {
    if (!record.weaponData) return 0;
    return static_cast<float>(
        DataCollection::GetBaseAttackValue(record.weaponData->Rarity(), record.weaponData->Level()));
}

void PlayerController::ResetMagazine() {
    m_AtksController->ResetMagazine();
}

// Runs when a reload starts and again when it ends, each with its own passive trigger, and the
// target is dropped both times. The base class is told even when the hero is dead; only the hero's
// own reactions are left out.
void PlayerController::OnAttackReload(bool reloading, const MiscTimer& timer) {
    CharacterBase::OnAttackReload(reloading, timer);
    if (IsDead()) return;
    m_PassiveAbilitiesCtrl->TriggerAbilities(reloading ? IDs::trByReloading : IDs::trByFullReloading);
    RemoveTarget();
}

void PlayerController::OnAtkOutOfAmmo(AttackBase& attack) {
    if (attack.Magazine() <= 0 && attack.ReservedAmmo() <= 0) {
        Debug::Log("Out of ammo, should switch weapon or remove weapon!");
    }
}

// Setting skills up

void PlayerController::InitSkills(const std::optional<OrderedMap<int, int>>& fixedSkills) {
    // The list starts over, and the weapon's skill goes in first, so it holds index 0 for
    // TriggerSkill and is the first that AutoTriggerSkill tries. The weapon must therefore be
    // equipped before this runs.
    m_SkillsCtrls.clear();
    if (m_WeaponSkill) m_SkillsCtrls.push_back(m_WeaponSkill);
    // Starts an empty map in place of any earlier one. InitRecordedSkill writes through it and
    // needs it to exist. The weapon's skill is not entered.
    record.skills.emplace();

    // A fixed map that is empty still counts as fixed: the hero then gets no equipped skills, and
    // nothing is logged to analytics.
    if (fixedSkills) {
        for (const auto& [skillId, level] : *fixedSkills) {
            InitRecordedSkill(DataCollection::Instance().GetActiveSkill(skillId), level);
        }
    } else {
        for (const Ref<ActiveSkillData>& skill : GameData::Instance()->SkillsGroup().GetEquippedActiveSkills()) {
            if (!InitRecordedSkill(skill->Definition(), skill->Level())) continue;
            // Only skills that were really set up are logged. A name such as "Ice Wall" is sent as
            // "ice_wall".
            QBackendAnalytics::LogEvent(Constants::EVENT_SELECT_ACTIVE_SKILL, Constants::PARAM_SKILL_NAME,
                                        Replace(ToLowerAscii(skill->Definition()->name), " ", "_"));
        }
    }

    // The HUD binds to a skill of the attacks controller, so it has to wait until the skills above
    // are set up.
    m_HeadHud->Active(true);
    m_HeadHud->Init(*this);
}

// The level is recorded only after AddSkill succeeds, so a skill that could not be set up leaves
// no entry. The same id again overwrites its level.
bool PlayerController::InitRecordedSkill(const Shared<ActiveSkillDefinition>& definition, int level) {
    if (!definition) return false;
    if (level <= 0) {
        Debug::LogError("Skill Level 0");
        return false;
    }
    if (!AddSkill(definition, level)) return false;
    (*record.skills)[definition->id] = level;
    return true;
}

// Clearing the skill first means that each early return leaves none, and the last weapon's skill
// cannot pass for this one's.
void PlayerController::InitWeaponSkill() {
    m_WeaponSkill = nullptr;
    const std::string& controller = record.weaponData->Definition()->skillController;
    if (controller.empty()) return;

    const Ref<ActiveSkillData> skill = GameData::Instance()->SkillsGroup().GetActiveSkill(controller);
    if (!skill || !skill->Unlocked()) return Debug::LogError("Skill Invalid");
    m_WeaponSkill = AddSkill(skill->Definition(), skill->Level());
}

// Setting a skill up again may return an object that is already bound and listed. Removing the
// handler before adding it keeps it bound once, as otherwise one full charge would trigger the
// passive abilities twice; the Contains test does the same for the list.
Ref<ActiveSkillBase> PlayerController::AddSkill(const Shared<ActiveSkillDefinition>& definition, int level) {
    const Ref<ActiveSkillBase> skill = m_AtksController->InitActiveSkill(definition->controller, definition, level);
    if (!skill) return nullptr;
    skill->onFullCharge.Remove(this, &PlayerController::OnFullChargeSkill);
    skill->onFullCharge.Add(this, &PlayerController::OnFullChargeSkill);
    if (!m_SkillsCtrls.Contains(skill)) m_SkillsCtrls.push_back(skill);
    return skill;
}

// Using skills

bool PlayerController::IsFullCharge() const {
    return std::ranges::any_of(m_SkillsCtrls, [](const Ref<ActiveSkillBase>& skill) { return skill->IsFullCharge(); });
}

void PlayerController::OnFullChargeSkill(bool full) {
    if (full) {
        m_PassiveAbilitiesCtrl->TriggerAbilities(IDs::trByFullCharge);
    } else {
        m_PassiveAbilitiesCtrl->StopAbilities(IDs::trByFullCharge);
    }
}

bool PlayerController::CanTriggerSkill() const {
    return CanAct() && m_AtksController->CanTriggerSkill();
}

// The passive trigger, the count and the loss of the target follow only when the attacks
// controller has accepted the skill, so a refused attempt leaves no trace here.
bool PlayerController::TriggerSkill(const std::string& idString) {
    if (!CanAct() || !m_AtksController->TriggerSkill(idString)) return false;
    m_PassiveAbilitiesCtrl->TriggerAbilities(IDs::trByActiveSkill);
    ++record.triggerSkillCount;
    RemoveTarget();
    return true;
}

// By name, as the attacks controller's own list may hold skills that the hero has given up.
bool PlayerController::TriggerSkill(int index) {
    // An index outside the list gives false, so callers need not check it.
    return m_SkillsCtrls.HasIndex(index) && TriggerSkill(m_SkillsCtrls[index]->IdString());
}

void PlayerController::AutoTriggerSkill() {
    if (m_Stats->autoSkill <= 0 && !GameSettings::Cheat().autoSkill) return;
    m_AutoSkillInterval -= Time::Delta();
    if (m_AutoSkillInterval >= 0) return;
    // The first skill that goes off ends the loop, so one call triggers one skill at most, and the
    // order of the list is the order of preference.
    for (int i = 0; i < m_SkillsCtrls.Count(); ++i) {
        if (TriggerSkill(i)) return;
    }
}

}  // namespace BW::GamePlay
