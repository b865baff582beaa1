#pragma once

#include "data/economy/RewardInfo.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

/// One rung of the free-gift ladder, taken for a video.
class FreeRewardView final : public Component {
public:
    static void Describe(Fields<FreeRewardView>& fields);

    void Init(int pId, const RewardInfo& pReward, bool pClaimable, bool pClaimed, Action<int> pOnClaim);
    void BtnClaim_Pressed();

private:
    void OnStart() override;

    Ref<Image> m_ImgIcon;
    Ref<Label> m_TxtValue;
    Ref<JustButton> m_BtnClaim;
    /// Shown once the rung is taken.
    Ref<SceneObject> m_Finished;
    /// The background of a rung that is not yet open, and of one that is open or taken.
    Ref<SceneObject> m_DarkBg;
    Ref<SceneObject> m_LightBg;
    /// Marks a chest.
    Ref<SceneObject> m_Highlight;

    Action<int> m_OnClaim;
    int m_Id = 0;
};

}  // namespace BW::UI
