/*
 * Dresses a widget in the sprites and colours of one rarity. Validation, after filling in missing
 * references, and SetRarity both look up the set for `rarity` and pass it to Refresh, which skips
 * the references that are empty.
 */
#include "ui/styles/UIRarityVariant.h"

#include "data/settings/AssetsCollection.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "ui/styles/Painting.h"

namespace BW::UI {

REGISTER_COMPONENT(UIRarityVariant);

void UIRarityVariant::Describe(Fields<UIRarityVariant>& fields) {
    fields.Add("keepAlpha", &UIRarityVariant::keepAlpha);
    fields.Add("rarity", &UIRarityVariant::rarity);
    fields.Add("imgBackground", &UIRarityVariant::imgBackground);
    fields.Add("text", &UIRarityVariant::text);
    fields.Add("imgLabel", &UIRarityVariant::imgLabel);
    fields.Add("textColorGraphics", &UIRarityVariant::textColorGraphics);
    fields.Add("outlineColorGraphics", &UIRarityVariant::outlineColorGraphics);
    fields.Add("glowingColorGraphics", &UIRarityVariant::glowingColorGraphics);
}

void UIRarityVariant::OnValidate() {
    if (!imgBackground) imgBackground = Owner().GetComponentInChildren<Image>();
    if (!text) text = Owner().GetComponentInChildren<Label>();
    // Validation can run many times, so the label is added only if the list lacks it.
    if (text && !textColorGraphics.Contains(text)) textColorGraphics.push_back(text);
    Refresh(AssetsCollection::Instance().GetRaritySet(rarity));
}

void UIRarityVariant::SetRarity(int newRarity) {
    // The same rarity again repaints nothing, so colours changed elsewhere in the meantime stay.
    if (rarity == newRarity) return;
    rarity = static_cast<IDs::Rarity>(newRarity);
    Refresh(AssetsCollection::Instance().GetRaritySet(rarity));
}

void UIRarityVariant::Refresh(const UIRaritySet* set) {
    // A rarity without a set keeps the previous look, although `rarity` already holds the new
    // value.
    if (!set) return;
    if (imgBackground) imgBackground->SetSprite(set->background);
    if (text) text->SetColor(set->textColor);
    PaintAll(textColorGraphics, set->textColor, keepAlpha);
    PaintAll(outlineColorGraphics, set->outlineColor, keepAlpha);
    PaintAll(glowingColorGraphics, set->glowingColor, keepAlpha);
    if (imgLabel) imgLabel->SetSprite(set->label);
}

}  // namespace BW::UI
