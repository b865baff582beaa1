/*
 * Draws one weapon card in one of two states, owned or locked, and handles its buttons. Init
 * stores the definition and looks the weapon up in the inventory; the id found there, m_Id,
 * decides from then on which item the card reads and which events concern it. Item data is fetched
 * again by that id whenever it is needed, and changes made elsewhere arrive as events that redraw
 * the card or only its rank-up dot. Unlocking moves a card from the locked state to the owned one
 * in place.
 */
#include "screens/home/equipment/WeaponView.h"

#include "data/GameData.h"
#include "data/config/RemoteConfig.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/settings/AssetsCollection.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "framework/events/EventDispatcher.h"
#include "framework/math/MathHelper.h"
#include "framework/scene/ItemLists.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/equipment/ProgressionCalls.h"
#include "services/analytics/QBackendAnalytics.h"
#include "ui/popups/HomeCalls.h"
#include "ui/styles/UIRarityVariant.h"
#include "ui/views/equipment/PerkView.h"
#include "ui/widgets/ImageWithText.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

REGISTER_COMPONENT(WeaponView);

namespace {

EquipmentsGroupV2& Equipments() {
    return GameData::Instance()->EquipmentsGroupV2();
}

Asset<Sprite> ModIcon(int mod) {
    // Mod ids count from 1 and the icon list from 0, so mod 1 takes asset 0.
    return AssetsCollection::Instance().iconMods.GetAsset(mod - 1);
}

bool IsPart(int currency) {
    // A range test, which holds as long as the part ids stay in one unbroken run from common to
    // relic.
    return currency >= IDs::CURRENCY_COMMON_PART && currency <= IDs::CURRENCY_RELIC_PART;
}

/// "Ice Blaster" goes out as "ice_blaster".
std::string AnalyticsName(std::string_view name) {
    std::string text = ToLowerAscii(name);
    // Only spaces are replaced; other punctuation in a name stays as it is.
    std::ranges::replace(text, ' ', '_');
    return text;
}

}  // namespace

void WeaponView::Describe(Fields<WeaponView>& fields) {
    fields.Add("m_TxtName", &WeaponView::m_TxtName);
    fields.Add("m_ImgIcon", &WeaponView::m_ImgIcon);
    fields.Add("m_BuzzUpgrade", &WeaponView::m_BuzzUpgrade);
    fields.Add("m_RarityVariant", &WeaponView::m_RarityVariant);
    fields.Add("m_MatGlow", &WeaponView::m_MatGlow);
    fields.Add("m_ImgGlow", &WeaponView::m_ImgGlow);
    fields.Add("m_Unlocked", &WeaponView::m_Unlocked);
    fields.Add("m_Txtlevel", &WeaponView::m_Txtlevel);
    fields.Add("m_IwtFireRate", &WeaponView::m_IwtFireRate);
    fields.Add("m_IwtRange", &WeaponView::m_IwtRange);
    fields.Add("m_IwtPower", &WeaponView::m_IwtPower);
    fields.Add("m_BtnUpgrade", &WeaponView::m_BtnUpgrade);
    fields.Add("m_BtnEquip", &WeaponView::m_BtnEquip);
    fields.Add("m_PerkViews", &WeaponView::m_PerkViews);
    fields.Add("m_EquippedMark", &WeaponView::m_EquippedMark);
    fields.Add("m_Locked", &WeaponView::m_Locked);
    fields.Add("m_TxtUnlockRequirement", &WeaponView::m_TxtUnlockRequirement);
    fields.Add("m_BtnUnlock", &WeaponView::m_BtnUnlock);
    fields.Add("m_BtnPreUnlock", &WeaponView::m_BtnPreUnlock);
}

void WeaponView::OnStart() {
    m_BtnUnlock->onClick.Add(this, &WeaponView::BtnUnlock_Pressed);
    m_BtnEquip->onClick.Add(this, &WeaponView::BtnEquip_Pressed);
    m_BtnUpgrade->onClick.Add(this, &WeaponView::BtnUpgrade_Pressed);
    m_BtnPreUnlock->onClick.Add(this, &WeaponView::BtnPreUnlock_Pressed);
}

// The card listens only while enabled, so changes made while it is disabled pass it by and a later
// Init has to catch up. Each listener here has its removal in OnDisable, and the two lists must
// stay in step.
void WeaponView::OnEnable() {
    EventDispatcher::AddListener<EquipmentEquippedEvent>(this, &WeaponView::OnEquipped);
    EventDispatcher::AddListener<EquipmentUnEquippedEvent>(this, &WeaponView::OnUnequipped);
    EventDispatcher::AddListener<EquipmentLevelChangedEvent>(this, &WeaponView::OnLevelChanged);
    EventDispatcher::AddListener<EquipmentRarityChangedEvent>(this, &WeaponView::OnRarityChanged);
    EventDispatcher::AddListener<WeaponPerkCreatedEvent>(this, &WeaponView::OnPerkCreated);
    EventDispatcher::AddListener<CurrencyChangedEvent>(this, &WeaponView::OnCurrencyChanged);
}

void WeaponView::OnDisable() {
    EventDispatcher::RemoveListener<EquipmentEquippedEvent>(this, &WeaponView::OnEquipped);
    EventDispatcher::RemoveListener<EquipmentUnEquippedEvent>(this, &WeaponView::OnUnequipped);
    EventDispatcher::RemoveListener<EquipmentLevelChangedEvent>(this, &WeaponView::OnLevelChanged);
    EventDispatcher::RemoveListener<EquipmentRarityChangedEvent>(this, &WeaponView::OnRarityChanged);
    EventDispatcher::RemoveListener<WeaponPerkCreatedEvent>(this, &WeaponView::OnPerkCreated);
    EventDispatcher::RemoveListener<CurrencyChangedEvent>(this, &WeaponView::OnCurrencyChanged);
}

void WeaponView::Init(Shared<EquipmentDefinition> pWeaponDef) {
    m_WeaponDef = std::move(pWeaponDef);
    m_ImgIcon->SetSprite(m_WeaponDef->GetIcon());
    // Exist also fills in m_Id, which RefreshUnlocked needs to find the item, so this call has to
    // come before either redraw.
    if (Equipments().Inventory().Exist(m_WeaponDef->id, m_Id)) {
        RefreshUnlocked();
    } else {
        RefreshLocked();
    }
}

// Looks the item up on each call instead of keeping a pointer, so the card holds no item that the
// inventory may have dropped. Callers check for an empty result.
Shared<EquipmentItemData> WeaponView::OwnedItem() const {
    return Equipments().Inventory().GetItemById(m_Id);
}

void WeaponView::RefreshUnlocked() {
    const Shared<EquipmentItemData> item = OwnedItem();
    // Without an item the card is left exactly as it was drawn last, as nothing has been changed
    // yet.
    if (!item) return;
    m_Unlocked->SetActive(true);
    m_Locked->SetActive(false);
    m_RarityVariant->SetRarity(item->r);
    m_Txtlevel->SetText(Format("{0}/{1}", item->l, item->MaxLevel()));

    m_IwtPower->SetSprite(ModIcon(IDs::MOD_ATK));
    m_IwtPower->SetText(ToText(MathHelper::Round(item->GetPowerInfo(item->l, item->r, false), 1)));
    m_IwtFireRate->SetSprite(ModIcon(IDs::MOD_FIRE_RATE));
    m_IwtFireRate->SetText(ToText(item->FireRate()));
    m_IwtRange->SetSprite(ModIcon(IDs::MOD_ATTACK_RANGE));
    m_IwtRange->SetText(ToText(item->Range()));

    const bool equipped = item->IsEquipped();
    m_EquippedMark->SetActive(equipped);
    m_BtnEquip->Owner().SetActive(!equipped);
    // An empty material takes the glow off again when the weapon is no longer equipped.
    m_ImgGlow->SetMaterial(equipped ? m_MatGlow : Asset<Material>{});
    // Undoes the black tint of the locked state, which this card may have shown a moment ago; the
    // name below likewise replaces the question marks.
    m_ImgIcon->SetColor(Color::White());
    m_TxtName->SetText(m_WeaponDef->name);

    RefreshPerks(*item);
    RefreshRankUpDot();
}

void WeaponView::RefreshPerks(EquipmentItemData& item) {
    // Released before the early return, so a card reused for a weapon without perks does not keep
    // the slots of the previous one.
    ComponentExtension::Free(m_PerkViews);
    // A weapon that has never drawn perks shows no slots at all; the detail panel shows them locked.
    if (!item.perkIds) return;
    const Rows<WeaponPerkDefinition> perks = item.GetPerks();
    // Goes over the slots and not the perks, so the row has a fixed length: drawn perks come first
    // and the remaining slots are shown empty.
    for (int slot = 0; slot < EquipmentItemData::kMaxPerks; ++slot) {
        const Ref<PerkView> view = ComponentExtension::Obtain(m_PerkViews, m_PerkViews[0]->Owner().Parent());
        view->Owner().SetActive(true);
        if (slot < perks.Count()) {
            // The callback captures its own shared pointer to the perk, because the local list is
            // gone by the time the slot is tapped.
            view->Init(perks[slot],
                       Bind(this, [this, perk = perks[slot]](PerkView& tapped) { ShowPerkBubble(tapped, *perk); }));
            continue;
        }
        // An empty slot gets no perk, and a tap on it names the rarity to reach, taken as slot +
        // 2. With one perk drawn, the first empty slot is 1 and the toast names rarity 3.
        view->Init(nullptr, Bind(this, [slot](PerkView&) {
                       HomeCalls::Get().showWarningToast(
                           Format(LocalizationCommon::Get(LocalizationCommon::RANK_UP_WEAPON_TO_X),
                                  DataCollection::GetRarityName(slot + 2)));
                   }));
    }
}

// Sizes the bubble from its text, as the size is passed along with the message. Two lines of 33
// and 43 characters give a widest value of 20, so the width is 30 * 20 = 600 and the height 80 +
// 40 * 2 = 160.
void WeaponView::ShowPerkBubble(const PerkView& slot, const WeaponPerkDefinition& perk) {
    const List<std::string> lines = perk.GetModsInfo();
    // Starting from 0 keeps lines shorter than 23 characters from producing a negative width.
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, CharacterCount(line) - 23);
    const Vec2 size{30.0f * static_cast<float>(widest), 80.0f + 40.0f * static_cast<float>(lines.Count())};
    ProgressionCalls::Get().showMessageBubble(slot.GetComponent<RectTransform>(), Join("\n", lines), size);
}

// Kept apart from RefreshUnlocked so that a change in parts can update the dot without redrawing
// the card. With no owned item the dot goes off; the reason for a refusal is not used.
void WeaponView::RefreshRankUpDot() {
    const Shared<EquipmentItemData> item = OwnedItem();
    std::string reason;
    m_BuzzUpgrade->SetActive(item && item->CanRankup(reason));
}

void WeaponView::RefreshLocked() {
    m_Unlocked->SetActive(false);
    m_Locked->SetActive(true);
    // There is no item to read a rarity from, so the card takes the common look until
    // RefreshUnlocked sets the real one.
    m_RarityVariant->SetRarity(IDs::RARITY_COMMON);
    m_ImgGlow->SetMaterial({});
    m_BtnUnlock->Owner().SetActive(true);
    m_ImgIcon->SetColor(Color::Black());
    m_TxtName->SetText("????");

    std::string lockText;
    // The answer chooses between the unlock button and the requirement text, so just one of the
    // two is visible.
    const bool unlockable = Equipments().CanUnlock(*m_WeaponDef, lockText);
    m_BtnUnlock->Owner().SetActive(unlockable);
    m_TxtUnlockRequirement->Owner().SetActive(!unlockable);
    m_TxtUnlockRequirement->SetText(lockText);
    // Early purchase is offered only if the normal unlock is not yet possible, the definition has
    // a price of at least 1, and the remote setting allows it. A price of 0 therefore means the
    // weapon is not sold early.
    const bool forSale = !unlockable && m_WeaponDef->preUnlockCost >= 1 && RemoteConfig::PreUnlockWeapon();
    m_BtnPreUnlock->Owner().SetActive(forSale);
    m_BtnPreUnlock->LabelTMP()->SetText(ToText(m_WeaponDef->preUnlockCost));
}

void WeaponView::BtnUnlock_Pressed() {
    std::string message;
    const Shared<EquipmentItemData> item = Equipments().BuyNewEquipment(m_WeaponDef, message);
    // On a refusal the card stays locked, and nothing is equipped or logged.
    if (!item) {
        HomeCalls::Get().showWarningToast(message);
        return;
    }
    // The id is set before Equip, because OnItemChanged ignores events while m_Id is 0 and would
    // miss one raised by equipping.
    m_Id = item->id;
    item->Equip();
    RefreshUnlocked();
    QBackendAnalytics::LogEvent("weapon_unlock", "weapon_name", AnalyticsName(m_WeaponDef->name));
}

// Checks the gems only to give a fitting message. The purchase itself takes the same path as a
// normal unlock, so equipping, redraw, logging and any further refusal are handled there.
void WeaponView::BtnPreUnlock_Pressed() {
    if (!GameData::Instance()->CurrenciesGroup().CanPayGem(m_WeaponDef->preUnlockCost)) {
        HomeCalls::Get().showWarningToast(LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_GEM));
        return;
    }
    BtnUnlock_Pressed();
}

void WeaponView::BtnUpgrade_Pressed() {
    if (const Shared<EquipmentItemData> item = OwnedItem()) ProgressionCalls::Get().showSelectEquipmentPanel(item);
}

// The owned state is checked again although the button is hidden on an equipped weapon, since this
// method is public. There is no redraw here: the card follows the equipped event.
void WeaponView::BtnEquip_Pressed() {
    const Shared<EquipmentItemData> item = OwnedItem();
    if (item && !item->IsEquipped()) item->Equip();
}

// Shared by the equip, unequip, level and rarity events. Every card hears them all, so the id
// picks out the one concerned, and the test for 0 keeps cards without an owned item out.
void WeaponView::OnItemChanged(int id) {
    if (m_Id != 0 && id == m_Id) RefreshUnlocked();
}

void WeaponView::OnPerkCreated(const WeaponPerkCreatedEvent& event) {
    // Runs the full Init, so ownership is looked up again too. The definition is empty before the
    // first Init and the event may carry no item, hence both checks ahead of the id.
    if (m_WeaponDef && event.equipmentItemData && event.equipmentItemData->id == m_Id) Init(m_WeaponDef);
}

void WeaponView::OnCurrencyChanged(const CurrencyChangedEvent& event) {
    // Of the currencies, only parts are taken to affect ranking up, so a change in coins, for
    // example, costs no check. Cards without an owned item have no dot to update.
    if (IsPart(event.id) && m_Id != 0) RefreshRankUpDot();
}

}  // namespace BW::UI
