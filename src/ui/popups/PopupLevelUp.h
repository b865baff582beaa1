/*
 * Declares the level-up popup, whose Init stores the rewards that IEReveal plays once the popup is
 * shown.
 */
#pragma once

#include "data/economy/RewardInfo.h"
#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Label;
}

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

class RewardView;

/// Shows the player's new level, and reveals its rewards.
class PopupLevelUp final : public TesselonPanel {
public:
    static void Describe(Fields<PopupLevelUp>& fields);

    using TesselonPanel::Init;
    void Init(int level, RewardList rewards);
    void BtnContinuePressed();

private:
    void OnStart() override;
    void AfterShowing() override { StartRoutine(IEReveal()); }
    void AfterHiding() override;

    Routine IEReveal();

    Ref<Label> m_TxtLevel;
    // Views are freed and reused between showings. The list must never be empty when there are
    // rewards, as IEReveal takes the parent from its first entry.
    List<Ref<RewardView>> m_RewardViews;
    Ref<JustButton> m_BtnContinue;
    RewardList m_RewardsInfo;
};

}  // namespace BW::UI
