/*
 * Fills a fixed number of slots from the waiting chests, in queue order, and fills them again
 * whenever a chest is claimed while the widget is enabled. OnEnable only subscribes, so the first
 * fill needs a call of Init from outside.
 */
#include "screens/home/rewards/TimeChestsWidget.h"

#include "data/GameData.h"
#include "data/economy/TimeGiftsGroup.h"
#include "framework/events/EventDispatcher.h"
#include "framework/scene/ItemLists.h"
#include "screens/home/rewards/TimeChestView.h"

namespace BW::UI {

REGISTER_COMPONENT(TimeChestsWidget);

void TimeChestsWidget::Describe(Fields<TimeChestsWidget>& fields) {
    fields.Add("m_TimeChestViews", &TimeChestsWidget::m_TimeChestViews);
}

void TimeChestsWidget::OnEnable() {
    EventDispatcher::AddListener<ClaimTimeChestEvent>(this, &TimeChestsWidget::OnClaimTimeChest);
}

void TimeChestsWidget::OnDisable() {
    EventDispatcher::RemoveListener<ClaimTimeChestEvent>(this, &TimeChestsWidget::OnClaimTimeChest);
}

void TimeChestsWidget::Init() {
    ComponentExtension::Free(m_TimeChestViews);
    const List<Shared<TimeGiftData>>& waiting = GameData::Instance()->TimeChestsGroup().GetActiveTimeGifts();
    for (int slot = 0; slot < TimeGiftsGroup::MAX_GIFT; ++slot) {
        const Ref<TimeChestView> view = ComponentExtension::Obtain(m_TimeChestViews, Owner());
        // Slots beyond the waiting chests get null and draw themselves empty: with two chests,
        // slots 0 and 1 are filled and slot 2 is faint.
        view->Init(slot < waiting.Count() ? waiting[slot] : nullptr);
        view->Owner().SetActive(true);
    }
}

}  // namespace BW::UI
