#pragma once

#include "data/economy/RewardInfo.h"
#include "data/economy/TimeGiftData.h"

namespace Engine {
class RectTransform;
}

namespace BW::UI {

/// What the shop, the free rewards, the check-in and the time chests need of the home root, which fills this in when
/// it is created. A call that nobody has filled in does nothing. Warning toasts go through HomeCalls.
struct ShopCalls {
    static ShopCalls& Get() { return PerRun<ShopCalls>(); }

    Action<RewardList> showPopupRewards;
    Action<Ref<RectTransform>, std::string, Vec2> showMessageBubble;
    /// Pushes the chest popup and initialises it with that chest.
    Action<Shared<TimeGiftData>> showPopupTimeChest;
};

}  // namespace BW::UI
