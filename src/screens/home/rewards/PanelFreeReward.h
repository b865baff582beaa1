#pragma once

#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Label;
}

namespace BW::UI {

class FreeRewardView;

/// The ladder of free gifts, one video each, taken from the top. Once all are taken it closes for twelve hours and
/// says when it opens again.
class PanelFreeReward final : public TesselonPanel {
public:
    static void Describe(Fields<PanelFreeReward>& fields);

    void Refresh();

private:
    void OnEnable() override;
    Routine IEWatchReset();
    void Claim(int id);

    Ref<SceneObject> m_RewardsContainer;
    /// Item 0 is the template.
    List<Ref<FreeRewardView>> m_FreeRewards;
    /// Shown while the ladder is closed.
    Ref<Label> m_TxtResetTime;
};

}  // namespace BW::UI
