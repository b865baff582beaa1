/*
 * Shows one equipment item and lets the player raise its level or rank, open its perks and step to
 * its neighbours. Init is the centre: it stores the item and rebuilds the texts, stats, costs and
 * perks, and a successful upgrade, rank-up or step runs it again. The rows are reused views, which
 * each builder frees and then obtains anew from its list. A new perk is the exception to the round
 * through Init: its event redraws the perk slots and, for a weapon, the stat rows.
 */
#include "screens/home/equipment/PanelSelectEquipment.h"

#include "data/GameData.h"
#include "data/economy/LogicAPI.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/stats/ModDefinition.h"
#include "data/stats/TotalStats.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/layout/LineLayout.h"
#include "engine/text/Unicode.h"
#include "framework/events/EventDispatcher.h"
#include "framework/math/MathHelper.h"
#include "framework/scene/ItemLists.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/equipment/ProgressionCalls.h"
#include "ui/effects/HighlightVFX.h"
#include "ui/popups/HomeCalls.h"
#include "ui/styles/UIRarityVariant.h"
#include "ui/views/equipment/EquipmentBasicStatView.h"
#include "ui/views/equipment/PerkView.h"
#include "ui/views/items/CostView.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelSelectEquipment);

namespace {

/// How long the icon glows after an upgrade or a rank-up, in seconds.
constexpr float kGlowSeconds = 1;

EquipmentsGroupV2& Equipments() {
    return GameData::Instance()->EquipmentsGroupV2();
}

/// The warning for an empty perk slot: the rank that opens it.
std::string SlotOpensAt(int slot) {
    // Slots count from 0, so slot 0 gives the name of rarity 2 and slot 1 that of rarity 3.
    return Format(LocalizationCommon::Get(LocalizationCommon::RANK_UP_WEAPON_TO_X),
                  DataCollection::GetRarityName(slot + 2));
}

}  // namespace

void PanelSelectEquipment::Describe(Fields<PanelSelectEquipment>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_EquipmentIconVFX", &PanelSelectEquipment::m_EquipmentIconVFX);
    fields.Add("m_VerticalLayout", &PanelSelectEquipment::m_VerticalLayout);
    fields.Add("m_ImgIcon", &PanelSelectEquipment::m_ImgIcon);
    fields.Add("m_TxtName", &PanelSelectEquipment::m_TxtName);
    fields.Add("m_TxtLevel", &PanelSelectEquipment::m_TxtLevel);
    fields.Add("m_TxtRarity", &PanelSelectEquipment::m_TxtRarity);
    fields.Add("m_RarityVariant", &PanelSelectEquipment::m_RarityVariant);
    fields.Add("m_StatsContainer", &PanelSelectEquipment::m_StatsContainer);
    fields.Add("m_BasicStatViews", &PanelSelectEquipment::m_BasicStatViews);
    fields.Add("m_TextStatsContainer", &PanelSelectEquipment::m_TextStatsContainer);
    fields.Add("m_TxtStats", &PanelSelectEquipment::m_TxtStats);
    fields.Add("m_PerkViews", &PanelSelectEquipment::m_PerkViews);
    fields.Add("m_EvolveCostViews", &PanelSelectEquipment::m_EvolveCostViews);
    fields.Add("m_BtnEvolve", &PanelSelectEquipment::m_BtnEvolve);
    fields.Add("m_UpgradeCostViews", &PanelSelectEquipment::m_UpgradeCostViews);
    fields.Add("m_BtnUpgrade", &PanelSelectEquipment::m_BtnUpgrade);
    fields.Add("m_BtnNext", &PanelSelectEquipment::m_BtnNext);
    fields.Add("m_BtnPrev", &PanelSelectEquipment::m_BtnPrev);
}

void PanelSelectEquipment::OnStart() {
    m_BtnEvolve->onClick.Add(this, &PanelSelectEquipment::BtnEvolve_Pressed);
    m_BtnUpgrade->onClick.Add(this, &PanelSelectEquipment::BtnUpgrade_Pressed);
    m_BtnNext->onClick.Add(this, &PanelSelectEquipment::BtnNext_Pressed);
    m_BtnPrev->onClick.Add(this, &PanelSelectEquipment::BtnPrev_Pressed);
}

void PanelSelectEquipment::OnEnable() {
    TesselonPanel::OnEnable();
    // Paired with the removal in OnDisable, so a perk made while the panel is disabled does not
    // redraw it.
    EventDispatcher::AddListener<WeaponPerkCreatedEvent>(this, &PanelSelectEquipment::OnWeaponPerkCreated);
}

void PanelSelectEquipment::OnDisable() {
    TesselonPanel::OnDisable();
    EventDispatcher::RemoveListener<WeaponPerkCreatedEvent>(this, &PanelSelectEquipment::OnWeaponPerkCreated);
}

// The item must not be null, as it is read at once. The pointer comes by value, so passing
// m_EquipmentData itself is fine: the copy keeps the item alive while the member is replaced.
void PanelSelectEquipment::Init(Shared<EquipmentItemData> p_ItemData) {
    m_EquipmentData = std::move(p_ItemData);
    const EquipmentItemData& item = *m_EquipmentData;
    const Shared<EquipmentDefinition> definition = item.Definition();
    m_TxtName->SetText(definition->name);
    m_ImgIcon->SetSprite(item.GetIcon());
    m_RarityVariant->SetRarity(item.r);
    m_TxtLevel->SetText(Format("{0}/{1}", item.l, item.MaxLevel()));
    m_TxtRarity->SetText(DataCollection::GetRarityName(item.r));

    // Both containers go off first and the chosen builder turns its own back on. Stepping from a
    // weapon to another kind of item therefore leaves no old stats on show.
    m_StatsContainer->SetActive(false);
    m_TextStatsContainer->SetActive(false);
    if (definition->equipSlot == IDs::EQUIP_SLOT_WEAPON) {
        BuildWeaponStats();
    } else {
        BuildTextStats();
    }
    BuildUpgradeCost();
    BuildRankUpCost();
    BuildPerks();

    // A button without a neighbour to go to is hidden, so the walk ends at the first and last item
    // rather than on a dead button.
    m_BtnNext->Owner().SetActive(Equipments().GetNextEquipmentItem(item) != nullptr);
    m_BtnPrev->Owner().SetActive(Equipments().GetPrevEquipmentItem(item) != nullptr);
    // Comes last, because the layout has to measure the rows that the builders above have just
    // made.
    StartRoutine(IERefreshLayout());
}

Routine PanelSelectEquipment::IERefreshLayout() {
    // Nudging the padding makes the column lay itself out again once the new rows have their sizes.
    Insets padding = m_VerticalLayout->Padding();
    // The two values must differ, or there would be no change to react to. The bottom padding ends
    // at 40, whatever the scene had set.
    padding.bottom = 41;
    m_VerticalLayout->SetPadding(padding);
    co_await NextFrame();
    padding.bottom = 40;
    m_VerticalLayout->SetPadding(padding);
}

// Also called on its own when a perk is created, so it frees the old rows itself before adding new
// ones.
void PanelSelectEquipment::BuildWeaponStats() {
    m_StatsContainer->SetActive(true);
    ComponentExtension::Free(m_BasicStatViews);
    const EquipmentItemData& item = *m_EquipmentData;
    TotalStats stats;
    stats.AddMods(item.GetMods(item.l, IDs::RARITY_NONE));

    const auto add = [&](int icon, int name, float value, float next) {
        const Ref<EquipmentBasicStatView> line = ComponentExtension::Obtain(m_BasicStatViews, m_StatsContainer);
        line->Init(icon, LocalizationCommon::Get(name), value, next);
        line->Owner().SetActive(true);
    };
    // Only power is given a figure for the next level; the other rows pass the same number as both
    // current and next.
    const auto addSame = [&](int icon, int name, float value) { add(icon, name, value, value); };

    // Both figures lose their fraction, so 124.9 is shown as 124. At the level cap the next figure
    // is the current one, and no level beyond the cap is asked for.
    const float power = std::trunc(item.GetPowerInfo(item.l, item.r, false));
    const float nextPower = item.Maxed() ? power : std::trunc(item.GetPowerInfo(item.l + 1, item.r, false));
    add(IDs::MOD_ATK, LocalizationCommon::STAT_POWER, power, nextPower);

    // Rounding comes before the test for zero, so a range of 0.004 becomes 0 and gets no row
    // instead of one that reads 0.
    const float range = MathHelper::Round(stats.RangeTotal(), 2);
    if (range != 0) addSame(IDs::MOD_ATTACK_RANGE, LocalizationCommon::STAT_RANGE, range);
    const float fireRate = MathHelper::Round(stats.FireRateTotal(), 2);
    if (fireRate != 0) addSame(IDs::MOD_FIRE_RATE, LocalizationCommon::STAT_FIRE_RATE, fireRate);
    const float crit = MathHelper::Round(stats.CritChanceTotal(), 2);
    if (crit != 0) addSame(IDs::MOD_CRIT_CHANCE, LocalizationCommon::STAT_CRIT_CHANCE, crit);
    if (MathHelper::Round(stats.AccuracyTotal(), 2) != 0)
        addSame(IDs::MOD_ACCURACY, LocalizationCommon::STAT_ACCURACY, stats.AccuracyTotal());
    if (stats.projectileSpread != 0) {
        addSame(IDs::MOD_PROJECTILE_SPREAD, LocalizationCommon::STAT_SPREAD,
                static_cast<float>(stats.projectileSpread));
    }
    if (stats.piercing != 0)
        addSame(IDs::MOD_PIERCING, LocalizationCommon::STAT_PIERCING, static_cast<float>(stats.piercing));
    // The magazine row sits inside this test: a weapon with no reload time shows neither row,
    // whatever its magazine holds.
    if (stats.ReloadTimeTotal() > 0) {
        addSame(IDs::MOD_RELOAD_TIME, LocalizationCommon::STAT_RELOAD_TIME,
                MathHelper::Round(stats.ReloadTimeTotal(), 2));
        // A magazine is a count of shots, loaded as the attack loads it.
        if (stats.MagazineTotal() > 0) {
            addSame(IDs::MOD_MAGAZINE, LocalizationCommon::STAT_MAGAZINE, static_cast<float>(stats.MagazineCount()));
        }
    }
}

// Writes one line per mod into a single label. A mod whose id has no definition is passed over.
void PanelSelectEquipment::BuildTextStats() {
    m_TextStatsContainer->SetActive(true);
    const List<Mod> mods = m_EquipmentData->GetMods(m_EquipmentData->l, IDs::RARITY_NONE);
    std::string text;
    for (int i = 0; i < mods.Count(); ++i) {
        const Shared<ModDefinition> definition = DataCollection::Instance().GetMod(mods[i].id);
        if (!definition) continue;
        List<std::string> values;
        for (const float value : mods[i].values) {
            // Only values above zero get a plus, and only if the definition asks for it: 5 becomes
            // +5, while 0 and negative values are left as ToText writes them.
            values.push_back(definition->addSign && value > 0 ? "+" + ToText(value) : ToText(value));
        }
        text += "> " + ModDefinition::Filled(definition->positiveDescription, values);
        if (i + 1 < mods.Count()) text += "\n";
    }
    m_TxtStats->SetText(text);
}

void PanelSelectEquipment::BuildUpgradeCost() {
    ComponentExtension::Free(m_UpgradeCostViews);
    // Item 0 is read right after the list was freed, so the list needs at least one view from the
    // scene, and that view has to stay in it.
    const Ref<SceneObject> row = m_UpgradeCostViews[0]->Owner().Parent();
    const bool maxed = m_EquipmentData->Maxed();
    row->SetActive(!maxed);
    m_BtnUpgrade->LabelTMP()->SetText(
        LocalizationCommon::Get(maxed ? LocalizationCommon::MAX_LEVEL : LocalizationCommon::UPGRADE));
    // At the cap the button stays visible but disabled, with its label saying why.
    m_BtnUpgrade->SetEnable(!maxed);
    if (maxed) return;
    // A cost of zero adds no row, yet the button stays enabled.
    if (const int cost = m_EquipmentData->GetUpgradeCost(); cost > 0) {
        const Ref<CostView> view = ComponentExtension::Obtain(m_UpgradeCostViews, row);
        view->Init(IDs::CURRENCY_G_COIN, cost);
        view->Owner().SetActive(true);
    }
}

void PanelSelectEquipment::BuildRankUpCost() {
    ComponentExtension::Free(m_EvolveCostViews);
    const Ref<SceneObject> row = m_EvolveCostViews[0]->Owner().Parent();
    // Compared with >= so that a rank above legendary would also count as the top, and no cost is
    // looked up for it.
    const bool ranked = m_EquipmentData->r >= IDs::RARITY_LEGENDARY;
    row->SetActive(!ranked);
    m_BtnEvolve->LabelTMP()->SetText(
        LocalizationCommon::Get(ranked ? LocalizationCommon::MAX_RANK : LocalizationCommon::RANKUP));
    m_BtnEvolve->SetEnable(!ranked);
    if (ranked) return;
    // The cost is looked up by the current rank, the one being left, and each currency in it gets
    // a row.
    for (const auto& [currency, count] : LogicAPI::GetRankUpCost(m_EquipmentData->r)) {
        const Ref<CostView> view = ComponentExtension::Obtain(m_EvolveCostViews, row);
        view->Init(currency, count);
        view->Owner().SetActive(true);
        if (const Ref<JustButton> button = view->Owner().GetComponentInChildren<JustButton>()) {
            // Views are reused between rebuilds. Without the clearing, each Init would add another
            // handler and one press would open the popup several times.
            button->onClick.Clear();
            button->onClick.Add(this, [] { ProgressionCalls::Get().showPopupRefineCurrencies(); });
        }
    }
}

void PanelSelectEquipment::BuildPerks() {
    // Reading the perks tops up a weapon that lacks some, and their announcement redraws the slots from inside the
    // read. So the slots are drawn after it, once, with every perk that the weapon holds by then.
    m_EquipmentData->GetPerks();
    const Rows<WeaponPerkDefinition> perks = m_EquipmentData->GetPerks();
    ComponentExtension::Free(m_PerkViews);
    // Draws kMaxPerks slots whatever the item holds. Perks fill them from slot 0 on, so with two
    // perks, slots 0 and 1 show them and the later ones are drawn empty.
    for (int slot = 0; slot < EquipmentItemData::kMaxPerks; ++slot) {
        const Ref<PerkView> view = ComponentExtension::Obtain(m_PerkViews, m_PerkViews[0]->Owner().Parent());
        view->Owner().SetActive(true);
        if (slot < perks.Count()) {
            // The perk is captured by value, because the local list is gone by the time the slot
            // is pressed. The item is read from the panel at that moment.
            view->Init(perks[slot], Bind(this, [this, perk = perks[slot]](PerkView&) {
                           ProgressionCalls::Get().showPopupPerk(m_EquipmentData, perk);
                       }));
        } else {
            // An empty slot can still be pressed; it answers with the rank named by SlotOpensAt.
            // The slot number is copied, since the loop variable moves on.
            view->Init(nullptr,
                       Bind(this, [slot](PerkView&) { HomeCalls::Get().showWarningToast(SlotOpensAt(slot)); }));
        }
    }
}

// CanUpgrade fills in the message that tells the player why not. Upgrade reports success
// separately, and if it fails the panel stays as it was, with no glow.
void PanelSelectEquipment::BtnUpgrade_Pressed() {
    if (std::string message; !m_EquipmentData->CanUpgrade(message)) {
        HomeCalls::Get().showWarningToast(message);
        return;
    }
    if (!m_EquipmentData->Upgrade()) return;
    // The same item goes through Init again, since its level, stats and next cost have all moved.
    Init(m_EquipmentData);
    PlayGlow();
}

// Unlike an upgrade, this only asks. The rank changes in Rankup, which runs when the player
// answers yes.
void PanelSelectEquipment::BtnEvolve_Pressed() {
    if (std::string message; !m_EquipmentData->CanRankup(message)) {
        HomeCalls::Get().showWarningToast(message);
        return;
    }
    const auto confirm = MakeShared<MessagePopup::Message>();
    confirm->title = Unicode::ToUpper(LocalizationCommon::Get(LocalizationCommon::WARNING));
    // Names the rank to be reached: an item at rank 2 shows the name of rarity 3.
    confirm->content = Format(LocalizationCommon::Get(LocalizationCommon::RANK_UP_WEAPON_TO_X),
                              DataCollection::GetRarityName(m_EquipmentData->r + 1));
    confirm->yesActionLabel = LocalizationCommon::Get(LocalizationCommon::RANK_UP);
    confirm->noActionLabel = LocalizationCommon::Get(LocalizationCommon::BACK);
    confirm->yesAction = Bind(this, &PanelSelectEquipment::Rankup);
    confirm->noAction = [] {};
    confirm->lockPopup = true;
    confirm->popupSize = {700, 400};
    ProgressionCalls::Get().showMessagePopup(confirm);
}

// Runs some time after the check in BtnEvolve_Pressed, so the result is tested here again before
// anything is redrawn. It acts on the item the panel holds when the answer comes.
void PanelSelectEquipment::Rankup() {
    if (!m_EquipmentData->Rankup()) return;
    Init(m_EquipmentData);
    PlayGlow();
}

void PanelSelectEquipment::PlayGlow() {
    // The effect is optional; a panel without one still upgrades, just without the glow.
    if (m_EquipmentIconVFX) m_EquipmentIconVFX->PlayGlowVFX(kGlowSeconds);
}

// The neighbour is looked up afresh on each press instead of being kept from Init. If there is
// none, the panel stays on its item.
void PanelSelectEquipment::BtnNext_Pressed() {
    if (const Shared<EquipmentItemData> next = Equipments().GetNextEquipmentItem(*m_EquipmentData)) Init(next);
}

void PanelSelectEquipment::BtnPrev_Pressed() {
    if (const Shared<EquipmentItemData> previous = Equipments().GetPrevEquipmentItem(*m_EquipmentData)) Init(previous);
}

void PanelSelectEquipment::OnWeaponPerkCreated(const WeaponPerkCreatedEvent&) {
    // Listening starts in OnEnable, which may come before the first Init, when there is no item to
    // draw yet.
    if (!m_EquipmentData) return;
    // The event's content is not looked at, so a perk made for another item redraws this panel
    // too.
    BuildPerks();
    // BuildWeaponStats switches the weapon container on, so calling it for another kind of item
    // would show both sets of stats at once.
    if (m_EquipmentData->Definition()->equipSlot == IDs::EQUIP_SLOT_WEAPON) BuildWeaponStats();
}

}  // namespace BW::UI
