/*
 * Adds to the common shop offer what only chests have: their own texts, a countdown to the
 * guarantee and a bubble with the odds. Init and Refresh run the base versions first and then
 * overwrite or extend what those have set.
 */
#include "screens/home/shop/ShopChestView.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "screens/home/shop/ShopCalls.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(ShopChestView);

namespace {

// The bubble's size for the odds' columns and rows of text.
constexpr float kBubbleColumnWidth = 30;
// Height per row of text; the margin below is added once per bubble.
constexpr float kBubbleRowHeight = 40;
constexpr float kBubbleMargin = 80;

}  // namespace

void ShopChestView::Describe(Fields<ShopChestView>& fields) {
    fields.Base<ShopItemView>();
    fields.Add("m_TxtBonusMessage", &ShopChestView::m_TxtBonusMessage);
    fields.Add("m_BtnInfo", &ShopChestView::m_BtnInfo);
}

void ShopChestView::OnStart() {
    ShopItemView::OnStart();
    if (m_BtnInfo) m_BtnInfo->onClick.Add(this, &ShopChestView::BtnInfo_Pressed);
}

void ShopChestView::Init(Ref<ShopItemData> data) {
    ShopItemView::Init(std::move(data));
    if (m_TxtName) m_TxtName->SetText(Translated("", Chest().name));
    // The description is written to follow the odds, on a line of its own.
    if (m_TxtValue) m_TxtValue->SetText(Trim(Translated("_DES", Chest().description)));
}

void ShopChestView::Refresh() {
    ShopItemView::Refresh();
    // Chest() reads through m_Data, so nothing may be asked of it before the data is set.
    if (!m_Data || !m_TxtBonusMessage) return;
    const ChestDefinition& chest = Chest();
    const bool hasGuarantee = !chest.guaranteeDescription.empty();
    m_TxtBonusMessage->Owner().SetActive(hasGuarantee);
    if (hasGuarantee) {
        // With a guarantee at 10 and a count of 7, the text is given 3.
        const int left = chest.guaranteeNumber - m_Data.As<ChestData>()->GuaranteedCount();
        m_TxtBonusMessage->SetText(Format(Translated("_BONUS", chest.guaranteeDescription), left));
    }
}

void ShopChestView::BtnInfo_Pressed() {
    Vec2 size;
    std::string odds = Chest().GetRandomInfo(size);
    // Odds measuring 10 columns by 4 rows give a bubble 300 wide and 4 * 40 + 80 = 240 high.
    const Vec2 bubble(size.x * kBubbleColumnWidth, size.y * kBubbleRowHeight + kBubbleMargin);
    ShopCalls::Get().showMessageBubble(m_BtnInfo->GetComponent<RectTransform>(), std::move(odds), bubble);
}

}  // namespace BW::UI
