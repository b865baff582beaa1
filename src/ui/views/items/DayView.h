#pragma once

#include "data/economy/CheckinRewardDefinition.h"

namespace Engine {
class Label;
}

namespace BW::UI {

class RewardView;

/// One day of the check-in calendar.
class DayView final : public Component {
public:
    static void Describe(Fields<DayView>& fields);

    void Init(const CheckinRewardDefinition& day);

private:
    Ref<Label> m_TxtName;
    List<Ref<RewardView>> m_RewardsView;

    /// The mark of a claimed day, and the backgrounds of today and of the other days.
    Ref<SceneObject> m_Checked;
    Ref<SceneObject> m_LightBackground;
    Ref<SceneObject> m_DarkBackground;
};

}  // namespace BW::UI
