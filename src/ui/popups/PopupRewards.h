#pragma once

#include "data/economy/RewardInfo.h"
#include "ui/panels/PanelController.h"

namespace Orvik::Components {
class JustButton;
class TableAlignmentUI;
}  // namespace Orvik::Components

namespace BW::UI {

class RewardView;

/// Reveals rewards that the caller has granted, one by one, and offers any bonus rewards for a video.
class PopupRewards final : public PanelController {
public:
    static void Describe(Fields<PopupRewards>& fields);

    using PanelController::Init;
    void Init(RewardList rewards, RewardList bonusRewards = {});

    void BtnClaim();
    void BtnClaimBonus_Pressed();

private:
    void OnValidate() override;
    void OnStart() override;
    void OnDisable() override;

    Routine IEReveal();
    void ClaimBonus();
    Routine IEMoveBonusViews();
    void AddToTable(RewardView& view);

    List<Ref<RewardView>> m_RewardViews;
    Ref<JustButton> m_BtnClaim;

    /// It is shown and hidden by its parent.
    Ref<JustButton> m_BtnClaimBonus;
    Ref<TableAlignmentUI> m_TableAlignment;

    /// Where bonus views go once they are claimed, and where they wait.
    Ref<SceneObject> m_Content;
    Ref<SceneObject> m_BonusRewardsContainer;

    RewardList m_Rewards;
    RewardList m_BonusRewards;
    List<Ref<RewardView>> m_BonusRewardsView;
};

}  // namespace BW::UI
