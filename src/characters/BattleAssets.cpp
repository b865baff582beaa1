/*
 * Describes the fields of the battle's template asset and answers weapon-model lookups from it.
 * Both lookups walk weaponsPrefab in its own order: the one by name gives back the first match,
 * the one by slot a filtered copy of the list. Callers reach the asset through Instance.
 */
#include "characters/BattleAssets.h"

#include "battle/loot/Loot.h"
#include "battle/loot/LootChest.h"
#include "battle/portals/FXPortal.h"
#include "battle/scenery/effects/ShockWaveAnim.h"
#include "characters/enemies/SentryController.h"
#include "characters/hero/PlayerController.h"
#include "characters/weapons/WeaponModel.h"
#include "combat/traps/SpearTrapController.h"
#include "combat/warnings/LineWarningFX.h"
#include "combat/warnings/WarningCricle.h"
#include "framework/debug/Debug.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW {

// A new template needs an entry here as well as a member in the struct, or this description will
// not cover it.
void BattleAssets::Describe(Fields<BattleAssets>& fields) {
    fields.Add("playersPrefab", &BattleAssets::playersPrefab);
    fields.Add("weaponsPrefab", &BattleAssets::weaponsPrefab);
    fields.Add("robotsPrefab", &BattleAssets::robotsPrefab);
    fields.Add("sentriesPrefab", &BattleAssets::sentriesPrefab);
    fields.Add("spearTrapPrefab", &BattleAssets::spearTrapPrefab);
    fields.Add("lootItemBattleExp", &BattleAssets::lootItemBattleExp);
    fields.Add("lootItemGold", &BattleAssets::lootItemGold);
    fields.Add("lootItemGem", &BattleAssets::lootItemGem);
    fields.Add("lootChest", &BattleAssets::lootChest);
    fields.Add("lootLive", &BattleAssets::lootLive);
    fields.Add("lootSecret", &BattleAssets::lootSecret);
    fields.Add("fxEnemyPortal", &BattleAssets::fxEnemyPortal);
    fields.Add("fxPlayerRespawned", &BattleAssets::fxPlayerRespawned);
    fields.Add("fxSpawningPlayer", &BattleAssets::fxSpawningPlayer);
    fields.Add("fxShockwave", &BattleAssets::fxShockwave);
    fields.Add("fxWarningLine", &BattleAssets::fxWarningLine);
    fields.Add("fxWarningCircle", &BattleAssets::fxWarningCircle);
    fields.Add("fxSpawningEnemy", &BattleAssets::fxSpawningEnemy);
    fields.Add("fxInvincibleShield", &BattleAssets::fxInvincibleShield);
    fields.Add("fxSimpleRedShield", &BattleAssets::fxSimpleRedShield);
    fields.Add("fxHasteInstant", &BattleAssets::fxHasteInstant);
    fields.Add("fxHasteLoop", &BattleAssets::fxHasteLoop);
    fields.Add("fxDust", &BattleAssets::fxDust);
    fields.Add("fxChain", &BattleAssets::fxChain);
    fields.Add("fxLevelUp", &BattleAssets::fxLevelUp);
    fields.Add("throwCurve", &BattleAssets::throwCurve);
    fields.Add("targetPointer", &BattleAssets::targetPointer);
}

BattleAssets& BattleAssets::Instance() {
    // The result is dereferenced at once, so the asset has to exist; callers get a reference and
    // have no empty case to test.
    return *Assets::Require<BattleAssets>("BattleAssets");
}

Ref<WeaponModel> BattleAssets::GetWeaponModel(std::string_view name) const {
    // An empty name counts as no weapon and returns quietly, while an unknown name is logged
    // below.
    if (name.empty()) return nullptr;
    for (const Ref<WeaponModel>& weapon : weaponsPrefab) {
        // Case is ignored and the first match wins, so names that differ only in case, such as
        // "Bow" and "BOW", cannot be told apart.
        if (EqualsIgnoreCase(weapon->Name(), name)) return weapon;
    }
    Debug::Log("Not found model name: " + std::string(name));
    return nullptr;
}

List<Ref<WeaponModel>> BattleAssets::GetWeaponModelsOfSlot(SoldierWeaponSlot slot) const {
    // A copy, because RemoveIf below strips the other slots from the list it is called on, and the
    // asset must keep them all.
    List<Ref<WeaponModel>> weapons = weaponsPrefab;
    weapons.RemoveIf([slot](const Ref<WeaponModel>& weapon) { return weapon->WeaponSlot() != slot; });
    return weapons;
}

}  // namespace BW
