#pragma once

#include "data/economy/RewardInfo.h"
#include "ui/popups/MessagePopup.h"

namespace BW::Data {
class ActiveSkillData;
struct EquipmentItemData;
struct WeaponPerkDefinition;
}  // namespace BW::Data

namespace BW::UI {

/// What the equipment, skill and talent screens need of the home root, which fills this in when it is created.
/// A call that nobody has filled in does nothing.
struct ProgressionCalls {
    static ProgressionCalls& Get() { return PerRun<ProgressionCalls>(); }

    // Messages. Warning toasts go through HomeCalls, as for every other home screen.
    Action<std::string> showToast;
    Action<Ref<RectTransform>, std::string, Vec2> showMessageBubble;
    Action<Shared<MessagePopup::Message>> showMessagePopup;
    Action<int, int, Shared<MessagePopup::Message>> showSpentCurrencyPopup;
    Action<RewardList> showPopupRewards;

    // The popups of these screens, each pushed and then initialised.
    Action<Shared<EquipmentItemData>> showSelectEquipmentPanel;
    Action<Shared<EquipmentItemData>, Shared<WeaponPerkDefinition>> showPopupPerk;
    Action<> showPopupRefineCurrencies;
    Action<Ref<ActiveSkillData>> showPopupActiveSkill;
    Action<> showPopupTalentStatistics;

    /// The home root's rectangle, inside which the talent widget is kept.
    Ref<RectTransform> homeRect;
};

}  // namespace BW::UI
