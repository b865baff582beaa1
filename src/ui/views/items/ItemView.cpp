/*
 * Fills an icon, a value text and a rarity frame from either a reward or loose values. The three
 * Init overloads end in the one that takes a string, so the widgets are written in a single place.
 * OnValidate has found the missing references by then, except for imgIcon, which has to be
 * assigned.
 */
#include "ui/views/items/ItemView.h"

#include "data/settings/AssetsCollection.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "framework/debug/Debug.h"
#include "ui/styles/UIRarityVariant.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(ItemView);

void ItemView::Describe(Fields<ItemView>& fields) {
    fields.Add("rarityVariant", &ItemView::rarityVariant);
    fields.Add("button", &ItemView::button);
    fields.Add("imgIcon", &ItemView::imgIcon);
    fields.Add("txtValue", &ItemView::txtValue);
    fields.Add("iconRatio", &ItemView::iconRatio);
}

void ItemView::OnValidate() {
    if (!rarityVariant) rarityVariant = Owner().GetComponentInChildren<UIRarityVariant>();
    if (!button) button = Owner().GetComponentInChildren<JustButton>();
    if (!txtValue) txtValue = Owner().GetComponentInChildren<Label>();
    // Anchors the icon to a centred share of the view: an iconRatio of 0.8 gives anchors from 0.1
    // to 0.9 on both axes. The zero size delta then makes the icon exactly as large as that box.
    imgIcon->Rect().SetAnchors(Vec2((1 - iconRatio) / 2), Vec2((1 + iconRatio) / 2));
    imgIcon->Rect().SetSizeDelta({});
}

void ItemView::Init(const RewardInfo& reward) {
    Init(reward.Icon(), ToText(reward.value), reward.rarity);
    if (reward.type == IDs::REWARD_CURRENCY)
        txtValue->SetColor(AssetsCollection::Instance().GetCurrencyTextColor(reward.id));
}

void ItemView::Init(Asset<Sprite> icon, std::string value, int rarity) {
    // The frame is optional, while the icon and the text are used unchecked.
    if (rarityVariant) rarityVariant->SetRarity(rarity);
    imgIcon->SetSprite(std::move(icon));
    txtValue->SetText(std::move(value));
}

void ItemView::Init(Asset<Sprite> icon, int value, int rarity) {
    Init(std::move(icon), ToText(value), rarity);
}

void ItemView::AddOnClick(Action<> onPressed) {
    if (!button) return Debug::LogError("No Button here!");
    button->onClick.Set(std::move(onPressed));
}

}  // namespace BW::UI
