/*
 * Flattens the campaign's maps into one list of rows for a difficulty and shows it in reverse
 * through a scroll view. Init builds the rows, hands the view their count and starts the scroll to
 * a claimable area; cells fetch their row through GetAreaReward. Rows are stored from the first
 * map on, while display indexes run from the top down, so GetAreaReward and IEAutoScroll must
 * convert between them in the same way.
 */
#include "screens/home/areas/PanelAreaRewards.h"

#include "data/GameData.h"
#include "data/campaign/MapDefinition.h"
#include "data/campaign/MapsGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "framework/debug/Debug.h"
#include "screens/home/areas/AreaRewardScrollItem.h"
#include "ui/scroll/OptimizedVerticalScrollView.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelAreaRewards);

void PanelAreaRewards::Background::Describe(Fields<Background>& fields) {
    fields.Add("bgMain", &Background::bgMain);
    fields.Add("bgLeft", &Background::bgLeft);
    fields.Add("bgRight", &Background::bgRight);
    fields.Add("normalColors", &Background::normalColors);
    fields.Add("hardColors", &Background::hardColors);
}

void PanelAreaRewards::Describe(Fields<PanelAreaRewards>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_ScrollView", &PanelAreaRewards::m_ScrollView);
    fields.Add("m_AreaRewardViewTemplate", &PanelAreaRewards::m_AreaRewardViewTemplate);
    fields.Add("m_Bg", &PanelAreaRewards::m_Bg);
}

// Scrolls anew whenever the panel is enabled, but not before Init has built the rows.
void PanelAreaRewards::OnEnable() {
    TesselonPanel::OnEnable();
    if (m_Initialized) StartRoutine(IEAutoScroll());
}

// A repeated call for the same difficulty keeps the list as it is. Build has to run before the
// view's Init, which takes the row count.
void PanelAreaRewards::Init(bool pHardMode) {
    if (m_Initialized && m_HardMode == pHardMode) return;
    Build(pHardMode);
    m_AreaRewardViewTemplate->Owner().SetActive(false);
    m_ScrollView->Init(m_AreaRewardViewTemplate, m_AreaRewardSlots.Count(), true);
    m_Initialized = true;
    StartRoutine(IEAutoScroll());
    Tint();
}

void PanelAreaRewards::Build(bool pHardMode) {
    m_HardMode = pHardMode;
    m_AreaRewardSlots.clear();
    for (const Ref<MapData>& map : GameData::Instance()->MapsGroup().GetMaps(false)) {
        // Stored first, the header shows below its map's rewards. It is added even when the map
        // has none.
        m_AreaRewardSlots.push_back(AreaRewardSlot::Header(map->Definition()->name));
        for (const Ref<AreaData>& area : map->GetAreasHaveRewards(pHardMode)) {
            m_AreaRewardSlots.push_back(AreaRewardSlot::Area(area));
        }
        if (!map->Definition()->GetTopRewards().empty()) {
            m_AreaRewardSlots.push_back(AreaRewardSlot::Top(map, pHardMode));
        }
    }
}

void PanelAreaRewards::Tint() {
    const List<Color>& colors = m_HardMode ? m_Bg.hardColors : m_Bg.normalColors;
    if (colors.Count() < 2) return;
    m_Bg.bgMain->SetColor(colors[0]);
    m_Bg.bgLeft->SetColor(colors[1]);
    m_Bg.bgRight->SetColor(colors[1]);
}

// With 5 rows, index 0 gives row 4 and index 4 gives row 0. An index out of range is logged and
// treated as 0; an empty list gives an empty slot.
AreaRewardSlot PanelAreaRewards::GetAreaReward(int pIndex) const {
    const int count = m_AreaRewardSlots.Count();
    if (pIndex < 0 || pIndex >= count) {
        Debug::LogError(Format("Index is invalid {0}, max index {1}!", pIndex, count));
        pIndex = 0;
    }
    if (count == 0) return {};
    return m_AreaRewardSlots[count - 1 - pIndex];
}

Ref<AreaRewardScrollItem> PanelAreaRewards::GetClaimableStageRewardView() const {
    for (const Ref<OptimizedScrollItem>& cell : m_ScrollView->GetListItem()) {
        const Ref<AreaRewardScrollItem> item = cell->GetComponent<AreaRewardScrollItem>();
        if (item && item->ShowsClaimableArea()) return item;
    }
    return nullptr;
}

Routine PanelAreaRewards::IEAutoScroll() {
    co_await NextFrame();
    const int count = m_AreaRewardSlots.Count();
    // The search runs from the lowest row up and stops at areas only, not at top rewards. With 5
    // rows, a match in row 1 gives display index 5 - 2 = 3, which GetAreaReward turns back into
    // row 1. Without a match the view goes to the bottom.
    for (int row = 0; row < count; ++row) {
        const AreaRewardSlot& slot = m_AreaRewardSlots[row];
        if (slot.areaData && slot.areaData->CanClaimRewards()) {
            // Rows counted from 1, so that the row lands at the top of the view.
            m_ScrollView->MoveToTargetIndex(count - (row + 1), false);
            co_return;
        }
    }
    m_ScrollView->MoveToBot();
}

}  // namespace BW::UI
