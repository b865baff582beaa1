/*
 * Ties the names in the settings asset to members, loads the shared instance, and builds the
 * cipher from the key that the asset carries. Encription and SetShowCharacterStatus both reach the
 * settings through Instance, so either may be the call that triggers the load.
 */
#include "data/settings/GameSettings.h"

namespace BW::Data {

// The strings must match the names in the asset, down to the prefix that some carry. m_Graphic is
// among the names handed to Ignore, and its switches come from the device's own store instead.
void GameSettings::Describe(Fields<GameSettings>& fields) {
    fields.Add("obstacleLayerMask", &GameSettings::obstacleLayerMask);
    fields.Add("obstacleNoHoleLayerMask", &GameSettings::obstacleNoHoleLayerMask);
    fields.Add("playerLayerMask", &GameSettings::playerLayerMask);
    fields.Add("enemyLayerMask", &GameSettings::enemyLayerMask);
    fields.Add("groundLayerMask", &GameSettings::groundLayerMask);
    fields.Add("tagPlayer", &GameSettings::tagPlayer);
    fields.Add("tagEnemy", &GameSettings::tagEnemy);
    fields.Add("tagAttack", &GameSettings::tagAttack);
    fields.Add("tagObstacle", &GameSettings::tagObstacle);
    fields.Add("tagItemDrop", &GameSettings::tagItemDrop);
    fields.Add("tagGround", &GameSettings::tagGround);
    fields.Add("layerBoundary", &GameSettings::layerBoundary);
    fields.Add("layerObstacle", &GameSettings::layerObstacle);
    fields.Add("layerGround", &GameSettings::layerGround);
    fields.Add("layerPlayerWeapon", &GameSettings::layerPlayerWeapon);
    fields.Add("layerEnemyWeapon", &GameSettings::layerEnemyWeapon);
    fields.Add("layerPlayer", &GameSettings::layerPlayer);
    fields.Add("layerEnemy", &GameSettings::layerEnemy);
    fields.Add("layerItemDrop", &GameSettings::layerItemDrop);
    fields.Add("layerStand", &GameSettings::layerStand);
    fields.Add("physicalMatObstacle", &GameSettings::physicalMatObstacle);
    fields.Add("instantDeath", &GameSettings::instantDeath);
    fields.Add("noKnockback", &GameSettings::noKnockback);
    fields.Add("m_EncriptionKey", &GameSettings::m_EncriptionKey);
    fields.Add("m_ControlPlayerByUI", &GameSettings::m_ControlPlayerByUI);
    fields.Add("m_AutoAttack", &GameSettings::m_AutoAttack);
    fields.Add("m_AutoAim", &GameSettings::m_AutoAim);
    fields.Add("m_AttackWhileMoving", &GameSettings::m_AttackWhileMoving);
    fields.Add("m_ShowCharacterStatus", &GameSettings::m_ShowCharacterStatus);

    // Every run starts with the developer switches off, whatever someone left in the asset.
    for (const char* name : {"testMap", "testEnemy", "cheat", "m_Graphic"})
        fields.Shorthand(name, &GameSettings::Ignore);
}

GameSettings& GameSettings::Instance() {
    // Later calls find this slot filled and get the same object, which is why a value changed by a
    // setter is still there on the next read.
    Asset<GameSettings>& instance = PerRun<Asset<GameSettings>>();
    if (!instance) instance = Assets::Require<GameSettings>("GameSettings");
    return *instance;
}

const Encryption& GameSettings::Encription() {
    GameSettings& settings = Instance();
    // Instance has to come first, because loading is what fills the key. The cipher is built once
    // and kept, so a key changed after that would not reach it.
    if (!settings.m_Encription) settings.m_Encription.emplace(settings.m_EncriptionKey);
    return *settings.m_Encription;
}

void GameSettings::SetShowCharacterStatus(bool show) {
    // The exchange stores the new value and gives the old one, so listeners already read the new
    // value when the event is raised. Setting true twice raises it once.
    if (std::exchange(Instance().m_ShowCharacterStatus, show) != show) onSettingsChanged().Raise();
}

}  // namespace BW::Data
