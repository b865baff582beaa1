/*
 * Gathers the game's global settings behind static getters, so that callers need not hold the
 * object. The getters go through Instance, which loads the asset on first use, and read members
 * that Describe binds to it. Developer and graphics switches are handed out by reference and
 * changed in place, while the control options that can change have setters, one of which raises an
 * event.
 */
#pragma once

#include "data/ids/IDs.h"
#include "engine/core/Assets.h"
#include "engine/physics/PhysicsMaterial.h"
#include "framework/storage/Encryption.h"
#include "framework/storage/PlayerPrefValue.h"

namespace BW::Data {

/// The asset "GameSettings": layers and tags, and the switches for controls, graphics and developers.
class GameSettings {
public:
    // These names are compile-time constants, so using them does not load the asset.
    static constexpr const char* SCENE_HOME = "SceneHome";
    static constexpr const char* SCENE_BATTLE = "SceneBattle";
    static constexpr const char* SCENE_BATTLE_ENDLESS = "SceneBattleEndless";
    static constexpr const char* SCENE_BATTLE_BOSSRUSH = "SceneBattleBossRush";
    static constexpr const char* ISId_Android = "b71d4a1d0";
    // An alias, so a change to the constant above changes this one as well.
    static constexpr const char* ISId_IOS = ISId_Android;

    /// Lets a developer play one map or area.
    struct TestMapConfig {
        // The switch alone is not enough: enabled with mapId still 0 counts as inactive.
        bool IsActive() const { return enabled && mapId > 0; }

        bool enabled = false;
        int mapId = 0;
        int areaId = 0;
        int playerLevel = 0;
    };

    /// Lets a developer fill every area with one kind of enemy.
    struct TestEnemyConfig {
        // Asks for an enemy as well, so turning on enabled without choosing one leaves this false.
        bool IsActive() const { return enabled && enemyId > 0; }

        bool enabled = false;
        bool bossArea = false;
        IDs::EnemyID enemyId{};
        /// 0 for as many as the area's budget buys.
        int number = 0;
        int playerLevel = 0;
    };

    // Every switch starts false and Describe keeps the asset from setting them, so one is on only
    // after code has set it during the run.
    struct CheatConfig {
        bool playerNoDead = false;
        bool enemyNoDead = false;
        bool instantReload = false;
        bool infinityAmmo = false;
        bool oneHitKill = false;
        /// No cheat: it carries the player's own option into battle.
        bool autoSkill = false;
        bool enemyAutoDie = false;
        bool unlockAllSkills = false;
        bool autoPlay = false;
    };

    /// The graphics switches, which the device remembers.
    struct GPU {
        // The text names the stored entry, and the second argument is the value to start from.
        // Changing the text would cut the switch off from what devices have already stored.
        PlayerPrefBool postProcessing{"postProcessing", true};
        PlayerPrefBool shockwave{"shockwave", true};
        PlayerPrefBool minimizeVFX{"minimizeVFX", false};
        PlayerPrefBool showDMG{"showDMG", true};
        PlayerPrefBool homeShadow{"homeShadow", true};
        PlayerPrefBool battleShadow{"battleShadow", true};
        PlayerPrefBool landscape{"landscape", true};
    };

    static void Describe(Fields<GameSettings>& fields);

    /// Loads on first use.
    static GameSettings& Instance();

    /// What stops a walker: walls and holes.
    static LayerMask LayerMaskObstacle() { return Instance().obstacleLayerMask; }
    /// What stops sight and shots.
    static LayerMask LayerMaskObstacleNoHole() { return Instance().obstacleNoHoleLayerMask; }
    // A mask can cover several layers at once, while the Layer getters further down give the
    // number of a single layer. The two cannot stand in for each other.
    static LayerMask LayerMaskPlayer() { return Instance().playerLayerMask; }
    static LayerMask LayerMaskEnemy() { return Instance().enemyLayerMask; }
    static LayerMask LayerMaskGround() { return Instance().groundLayerMask; }

    // The tag getters give references into the shared settings, so no text is copied and the
    // result lives as long as that object.
    static const std::string& TagPlayer() { return Instance().tagPlayer; }
    static const std::string& TagEnemy() { return Instance().tagEnemy; }
    static const std::string& TagAttack() { return Instance().tagAttack; }
    static const std::string& TagObstacle() { return Instance().tagObstacle; }
    static const std::string& TagItemDrop() { return Instance().tagItemDrop; }
    static const std::string& TagGround() { return Instance().tagGround; }

    static int LayerBoundary() { return Instance().layerBoundary.index; }
    static int LayerObstacle() { return Instance().layerObstacle.index; }
    static int LayerGround() { return Instance().layerGround.index; }
    static int LayerPlayerWeapon() { return Instance().layerPlayerWeapon.index; }
    static int LayerEnemyWeapon() { return Instance().layerEnemyWeapon.index; }
    static int LayerPlayer() { return Instance().layerPlayer.index; }
    static int LayerEnemy() { return Instance().layerEnemy.index; }
    static int LayerItemDrop() { return Instance().layerItemDrop.index; }
    static int LayerStand() { return Instance().layerStand.index; }

    /// For the walls that are generated round an area.
    static Asset<PhysicsMaterial> PhysicalMatObstacle() { return Instance().physicalMatObstacle; }

    /// Any hit costs the hero a life.
    static bool InstantDeath() { return Instance().instantDeath; }
    static bool NoKnockback() { return Instance().noKnockback; }
    // Has no setter, unlike the options further down, so callers can only read it.
    static bool ControlPlayerByUI() { return Instance().m_ControlPlayerByUI; }

    // This getter and the next three return references that can be written to. Callers flip a
    // switch directly, and onSettingsChanged is not raised for it.
    static GPU& Graphic() { return Instance().m_Graphic; }
    static TestMapConfig& TestMap() { return Instance().testMap; }
    static TestEnemyConfig& TestEnemy() { return Instance().testEnemy; }
    static CheatConfig& Cheat() { return Instance().cheat; }
    static const Encryption& Encription();

    // A change to one of these lasts until the game ends.
    static bool AutoAttack() { return Instance().m_AutoAttack; }
    // Changes the loaded object and tells no listener, so code that displays the option has to
    // read it again.
    static void SetAutoAttack(bool on) { Instance().m_AutoAttack = on; }
    static bool AutoAim() { return Instance().m_AutoAim; }
    static void SetAutoAim(bool on) { Instance().m_AutoAim = on; }
    static bool AttackWhileMoving() { return Instance().m_AttackWhileMoving; }
    static void SetAttackWhileMoving(bool on) { Instance().m_AttackWhileMoving = on; }
    static bool ShowCharacterStatus() { return Instance().m_ShowCharacterStatus; }
    // Unlike the setters above, it raises onSettingsChanged, and only when the value really
    // differs.
    static void SetShowCharacterStatus(bool show);

    /// Raised when ShowCharacterStatus changes.
    static Event<>& onSettingsChanged() { return Instance().m_OnSettingsChanged; }

    /// A layer's number, which content gives by name.
    struct Layer {
        // The name is looked up while the asset is being read, so the getters only hand out a
        // finished number.
        void Read(const Reader& reader) { index = Layers::Read(reader); }

        // Stays 0 until Read has run, which cannot be told from a layer whose number is 0.
        int index = 0;
    };

    LayerMask obstacleLayerMask, obstacleNoHoleLayerMask, playerLayerMask, enemyLayerMask, groundLayerMask;
    std::string tagPlayer, tagEnemy, tagAttack, tagObstacle, tagItemDrop, tagGround;
    Layer layerBoundary, layerObstacle, layerGround, layerPlayerWeapon, layerEnemyWeapon, layerPlayer, layerEnemy,
        layerItemDrop, layerStand;
    Asset<PhysicsMaterial> physicalMatObstacle;
    // A starting value, which the asset's entry of the same name replaces.
    bool instantDeath = true;
    bool noKnockback = true;
    // Unlike the fields above, this and the next two are not taken from the asset. They start each
    // run with the values given in their own types.
    TestMapConfig testMap;
    TestEnemyConfig testEnemy;
    CheatConfig cheat;

private:
    // Stores nothing, which lets Describe accept a name while keeping its content away from the
    // member.
    void Ignore(const Reader&) {}

    GPU m_Graphic;
    List<std::uint8_t> m_EncriptionKey;
    // Empty until Encription is first called, so a run that never asks for the cipher never builds
    // it.
    std::optional<Encryption> m_Encription;
    bool m_ControlPlayerByUI = true;
    bool m_AutoAttack = true;
    bool m_AutoAim = true;
    bool m_AttackWhileMoving = true;
    // Change it through SetShowCharacterStatus, since a direct write would leave listeners
    // uninformed.
    bool m_ShowCharacterStatus = false;
    Event<> m_OnSettingsChanged;
};

}  // namespace BW::Data
