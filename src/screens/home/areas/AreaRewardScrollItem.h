#pragma once

#include "data/economy/RewardInfo.h"
#include "ui/scroll/OptimizedScrollItem.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
}

namespace BW::Data {
class AreaData;
class MapData;
}  // namespace BW::Data

namespace BW::UI {

class PanelAreaRewards;
class RewardView;

/// A cell of the area-rewards list: a map's header, an area's rewards or a map's top rewards, each with its claim.
class AreaRewardScrollItem final : public OptimizedScrollItem {
public:
    /// The parts of a row of rewards; an area's and a map's look alike.
    struct RewardsInfo {
        static void Describe(Fields<RewardsInfo>& fields);

        Ref<SceneObject> container;
        Ref<CanvasGroup> canvasGroup;
        /// Item 0 is the template.
        List<Ref<RewardView>> rewardViews;
        Ref<JustButton> btnClaim;
        Ref<SceneObject> completed;
        Ref<SceneObject> locked;
        Ref<Image> imgFocus;
        /// "map-area"; only an area's row has one.
        Ref<Label> txtArea;
    };

    static void Describe(Fields<AreaRewardScrollItem>& fields);

    void UpdateContent(int pIndex) override;
    void Init(Ref<AreaData> pAreaData);
    void Init(Ref<MapData> pMapData, bool pHard);

    Ref<JustButton> BtnClaim() const { return m_AreaRewardsInfo.btnClaim; }
    /// Whether it shows an area that can be claimed now.
    bool ShowsClaimableArea() const;

    Ref<PanelAreaRewards> panel;

private:
    void OnCreate() override { SetEnabled(false); }
    void OnUpdate() override;
    void Fill();
    void FillRewards(RewardsInfo& info, const RewardList& rewards, bool claimable, bool claimed);
    void ClaimArea();
    void ClaimTop();

    Ref<SceneObject> m_Seperator;
    Ref<Label> m_TxtSeperator;
    RewardsInfo m_AreaRewardsInfo;
    RewardsInfo m_MapRewardsInfo;
    Ref<AreaData> m_AreaData;
    Ref<MapData> m_MapData;
    bool m_HardMode = false;
    /// A row waits to be filled in the next frame.
    bool m_Pending = false;
};

}  // namespace BW::UI
