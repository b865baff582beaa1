#pragma once

#include "data/economy/TimeGiftData.h"
#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Orvik::Components {
class SimpleTMPButton;
}

namespace BW::UI {

class TimeChestRewardView;

/// A waiting time chest: what it may hold and when it opens. The first chest opens for free once its time is up;
/// any chest opens at once for a video.
class PopupTimeChest final : public TesselonPanel {
public:
    static void Describe(Fields<PopupTimeChest>& fields);

    /// Shows the range of each reward row of the chest, coin packs priced at its level. Shared with the popup of the
    /// held-aside chest.
    static void ShowRewards(List<Ref<TimeChestRewardView>>& views, const TimeGiftData& chest);

    using PanelController::Init;
    void Init(Shared<TimeGiftData> pData);
    void BtnClaim_Pressed();
    void BtnSkipByAds_Pressed();

private:
    void OnStart() override;
    void OnEnable() override;
    Routine IECountdown();
    void ShowState();

    Ref<Image> m_ImgBg;
    Ref<Label> m_TxtTitle;
    /// Item 0 is the template.
    List<Ref<TimeChestRewardView>> m_ChestRewardViews;
    Ref<Label> m_TxtCountdown;
    Ref<SimpleTMPButton> m_BtnSkipByAds;
    Ref<SimpleTMPButton> m_BtnClaim;
    /// The backgrounds of order-1 and order-2 chests.
    Asset<Sprite> m_BlueFrame;
    Asset<Sprite> m_PurpleFrame;

    Shared<TimeGiftData> m_Data;
};

}  // namespace BW::UI
