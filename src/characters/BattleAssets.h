#pragma once

#include "engine/math/Curve.h"
#include "framework/Namespaces.h"

namespace Orvik::Components {
class FX_ParticleComponent;
}

namespace BW::GamePlay {
class EnemyController;
class FXPortal;
class LineWarningFX;
class Loot;
class LootChest;
class PlayerController;
class SentryController;
class ShockWaveAnim;
class SpearTrapController;
class WarningCricle;
class WeaponModel;
enum class SoldierWeaponSlot;
}  // namespace BW::GamePlay

namespace BW {

/// The asset "BattleAssets": the templates from which a battle is made.
struct BattleAssets {
    static void Describe(Fields<BattleAssets>& fields);

    /// Loads on first use.
    static BattleAssets& Instance();

    /// In any case; empty when there is none.
    Ref<WeaponModel> GetWeaponModel(std::string_view name) const;
    List<Ref<WeaponModel>> GetWeaponModelsOfSlot(SoldierWeaponSlot slot) const;

    /// The first is the hero.
    List<Ref<PlayerController>> playersPrefab;
    List<Ref<WeaponModel>> weaponsPrefab;
    List<Ref<EnemyController>> robotsPrefab;
    List<Ref<SentryController>> sentriesPrefab;
    Ref<SpearTrapController> spearTrapPrefab;

    Ref<Loot> lootItemBattleExp;
    Ref<Loot> lootItemGold;
    Ref<Loot> lootItemGem;
    Ref<LootChest> lootChest;
    Ref<Loot> lootLive;
    Ref<Loot> lootSecret;

    Ref<FXPortal> fxEnemyPortal;
    Ref<FX_ParticleComponent> fxPlayerRespawned;
    Ref<FX_ParticleComponent> fxSpawningPlayer;
    Ref<ShockWaveAnim> fxShockwave;
    Ref<LineWarningFX> fxWarningLine;
    Ref<WarningCricle> fxWarningCircle;
    Ref<FX_ParticleComponent> fxSpawningEnemy;
    Ref<FX_ParticleComponent> fxInvincibleShield;
    Ref<FX_ParticleComponent> fxSimpleRedShield;
    Ref<FX_ParticleComponent> fxHasteInstant;
    Ref<FX_ParticleComponent> fxHasteLoop;
    Ref<FX_ParticleComponent> fxDust;
    Ref<FX_ParticleComponent> fxChain;
    Ref<FX_ParticleComponent> fxLevelUp;

    /// The easing of throws and jumps: their progress over their time.
    Curve throwCurve;
    /// Marks an area's exit.
    Ref<SceneObject> targetPointer;
};

}  // namespace BW
