#pragma once

#include "data/economy/TimeGiftData.h"
#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Label;
}

namespace Orvik::Components {
class SimpleTMPButton;
}

namespace BW::UI {

class TimeChestRewardView;

/// A chest won while the queue was full: it opens now for a video, or is lost when the player turns it down with
/// the popup's own back button.
class PopupLimitedTimeChest final : public TesselonPanel {
public:
    static void Describe(Fields<PopupLimitedTimeChest>& fields);

    using PanelController::Init;
    void Init(Shared<TimeGiftData> pData);
    void Btn_OpenNow();
    void BtnBack_Pressed() override;

private:
    void OnStart() override;
    void Open();

    Ref<Label> m_TxtTitle;
    /// A fixed text of the template.
    Ref<Label> m_TxtMessage;
    /// Item 0 is the template.
    List<Ref<TimeChestRewardView>> m_ChestRewardViews;
    Ref<SimpleTMPButton> m_BtnOpenNow;

    Shared<TimeGiftData> m_Data;
};

}  // namespace BW::UI
