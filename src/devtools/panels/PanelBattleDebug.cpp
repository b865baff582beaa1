/*
 * Builds a battle's debug controls in one coroutine: a clear button, one button for each visible
 * weapon, and two counter labels. The buttons are cloned through PanelDebug and look up the battle
 * or the hero at the press, so they hold on to neither. The counters are read when the labels are
 * made and again whenever the panel is enabled, not every frame.
 */
#include "devtools/panels/PanelBattleDebug.h"

#include "battle/flow/Battle.h"
#include "battle/hub/PoolsManager.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/equipment/EquipmentItemData.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/ids/IDs.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/util/ColorHelper.h"

namespace BW::DevTools {

REGISTER_COMPONENT(PanelBattleDebug);

namespace {

/// What a swapped weapon is made as when the player has none equipped.
constexpr int kFallbackRarity = IDs::RARITY_COMMON;
constexpr int kFallbackLevel = 1;

}  // namespace

void PanelBattleDebug::Describe(Fields<PanelBattleDebug>& fields) {
    fields.Base<PanelDebug>();
}

Routine PanelBattleDebug::IEStart() {
    CreateButton(
        "Clear Area",
        [] {
            if (const Ref<GamePlay::Battle> battle = GamePlay::Battle::Instance()) battle->ClearAreaImmediately();
        },
        ColorHelper::LightYellow);

    // Every swap keeps the rarity and level of the weapon that was equipped when the panel was first opened.
    const auto equipped = GameData::Instance()->EquipmentsGroupV2().GetEquipmentItemBySlot(IDs::EQUIP_SLOT_WEAPON);
    const int rarity = equipped ? equipped->r : kFallbackRarity;
    const int level = equipped ? equipped->l : kFallbackLevel;
    for (const Shared<EquipmentDefinition>& definition : DataCollection::Instance().equipments) {
        // Hidden weapon definitions and equipment for other slots get no button.
        if (definition->equipSlot != IDs::EQUIP_SLOT_WEAPON || !definition->visible) continue;
        CreateButton(
            "Equip " + definition->name,
            [definition, rarity, level] {
                const Ref<PoolsManager> pools = PoolsManager::Instance();
                if (const Ref<PlayerController> hero = pools ? pools->PlayerCtrl() : nullptr) {
                    hero->EquipWeapon(*definition, rarity, level);
                }
            },
            ColorHelper::DarkOrange);
    }

    // Both labels start empty and are filled by RefreshThresholds. Their objects are named by hand
    // because CreateText names an object after its text, which is empty here.
    disableLandscapeThreshold = CreateText("", Color::White());
    disableLandscapeThreshold->Owner().SetName("LandscapeThreshold");
    disableShadowThreshold = CreateText("", Color::White());
    disableShadowThreshold->Owner().SetName("ShadowThreshold");
    RefreshThresholds();

    // The layout settles while the container is hidden.
    m_Container->SetActive(false);
    co_await NextFrame();
    co_await NextFrame();
    m_Container->SetActive(true);
}

void PanelBattleDebug::RefreshThresholds() {
    const Ref<GamePlay::Battle> battle = GamePlay::Battle::Instance();
    // OnEnable can call this before the labels exist. Testing the first label covers the second
    // too, since IEStart makes both without waiting in between. Without a battle the labels keep
    // their present text.
    if (!disableLandscapeThreshold || !battle) return;
    disableLandscapeThreshold->SetText("LandscapeThreshold: " + std::to_string(battle->disableLandscapeThreshold));
    disableShadowThreshold->SetText("ShadowThreshold: " + std::to_string(battle->disableShadowThreshold));
}

}  // namespace BW::DevTools
