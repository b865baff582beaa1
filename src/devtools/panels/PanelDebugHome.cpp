/*
 * Fills the home scene's debug panel and keeps its stamina line current. Two coroutines share the
 * work: IEStart, run from OnStart, builds the controls once, and IERefreshEnergy, run from
 * OnEnable, rewrites the stamina text every second. They meet only in m_TxtEnergy, which stays
 * empty until IEStart has made the label. The buttons act straight on the saved game data.
 */
#include "devtools/panels/PanelDebugHome.h"

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/ids/Constants.h"
#include "data/ids/IDs.h"
#include "data/modes/BossRushModeGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "engine/render/Quality.h"
#include "framework/storage/PlayerPrefObject.h"
#include "framework/time/TimeHelper.h"
#include "framework/util/ColorHelper.h"

namespace BW::DevTools {

REGISTER_COMPONENT(PanelDebugHome);

namespace {

struct CurrencyGrant {
    int currency;
    int amount;
};

/// What one press of each currency button adds.
constexpr CurrencyGrant kGrants[] = {
    {IDs::CURRENCY_G_COIN, 1000},   {IDs::CURRENCY_V_COIN, 100},       {IDs::CURRENCY_STAMINA, 6},
    {IDs::CURRENCY_COMMON_PART, 4}, {IDs::CURRENCY_RARE_PART, 4},      {IDs::CURRENCY_EPIC_PART, 4},
    {IDs::CURRENCY_HEROIC_PART, 4}, {IDs::CURRENCY_LEGENDARY_PART, 4}, {IDs::CURRENCY_RELIC_PART, 4},
};

// Looked up afresh on each call, so no button holds a reference to the data. GameData must exist
// by then.
GameData& Save() {
    return *GameData::Instance();
}

}  // namespace

void PanelDebugHome::Describe(Fields<PanelDebugHome>& fields) {
    fields.Base<PanelDebug>();
}

std::string PanelDebugHome::EnergyText() {
    const CurrenciesGroup& currencies = Save().CurrenciesGroup();
    return Format("Energy: {0}/{1}/{2}", currencies.TotalStamina(), Constants::MAX_STAMINA,
                  TimeHelper::FormatHHMMss(static_cast<double>(currencies.StaminaRegenCountdown())));
}

Routine PanelDebugHome::IEStart() {
    // PanelDebug hides the container on creation. Here it is shown while the controls are made,
    // then hidden again for the two frames below.
    m_Container->SetActive(true);
    // One button per row: {CURRENCY_STAMINA, 6} gives "Add 6" and the currency's name, and each
    // press adds another 6. A new grant needs only a new row.
    for (const CurrencyGrant& grant : kGrants) {
        CreateButton(
            Format("Add {0} {1}", grant.amount, DataCollection::GetCurrencyName(grant.currency)),
            [grant] { Save().CurrenciesGroup().Add(grant.currency, grant.amount, false); }, ColorHelper::DarkGreen);
    }
    // Kept, unlike the quality label below, because its text changes with time.
    m_TxtEnergy = CreateText(EnergyText(), Color::White());
    CreateText(Format("{0} ({1})", Quality::kLevelName, Quality::kLevelIndex), Color::White());
    // An empty stored run, so that none can be resumed.
    CreateButton("Clear Save Endless Battle", [] { Save().lastEndlessBattleStats->SetValue(nullptr); }, Color::White());
    CreateButton("Unlock Boss Rush", [] { Save().BossRushModeGroup().SetUnlocked(true); }, Color::White());

    // The layout settles while the container is hidden.
    m_Container->SetActive(false);
    co_await NextFrame();
    co_await NextFrame();
    m_Container->SetActive(true);
}

// The wait comes before the first write, as IEStart gives the label its first text. The loop has
// no exit of its own, and the test lets it run before the label exists.
Routine PanelDebugHome::IERefreshEnergy() {
    for (;;) {
        co_await Seconds(1);
        if (m_TxtEnergy) m_TxtEnergy->SetText(EnergyText());
    }
}

}  // namespace BW::DevTools
