#pragma once

#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Label;
}

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

class DayView;

/// The daily check-in: the days of the present round with today's lit. Today's reward is claimed once, and until
/// then the panel has no back button.
class PanelCheckin final : public TesselonPanel {
public:
    static void Describe(Fields<PanelCheckin>& fields);

    void Refresh();
    void BtnClaim_Pressed();
    Ref<DayView> TodayView() const { return m_TodayView; }

private:
    void OnStart() override;
    void OnEnable() override;
    Routine IECountdown();

    /// Item 0 is the template.
    List<Ref<DayView>> m_DayViews;
    Ref<JustButton> m_BtnClaim;
    /// Time left until the next server day.
    Ref<Label> m_TxtCountdown;
    Ref<DayView> m_TodayView;
};

}  // namespace BW::UI
