/*
 * Asks for a rating and stores what came of it. Both buttons go through Answer, which notes the
 * choice and closes the popup; Back then either launches the review or counts a skip.
 */
#include "ui/popups/PopupRate.h"

#include "data/GameData.h"
#include "data/config/ConfigGroup.h"
#include "data/ids/AnalyticsNames.h"
#include "data/timers/TimerTaskManager.h"
#include "services/analytics/QBackendAnalytics.h"
#include "ui/popups/HomeCalls.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PopupRate);

void PopupRate::Describe(Fields<PopupRate>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_BtnLater", &PopupRate::m_BtnLater);
    fields.Add("m_BtnRate", &PopupRate::m_BtnRate);
}

void PopupRate::OnStart() {
    m_BtnLater->onClick.Add(this, &PopupRate::BtnLater_Pressed);
    m_BtnRate->onClick.Add(this, &PopupRate::BtnRate_Pressed);
}

void PopupRate::AfterShowing() {
    QBackendAnalytics::LogEvent(Constants::EVENT_POPUP_RATE_SHOW);
}

void PopupRate::Answer(bool rated) {
    // Set before Back, which reads it to choose between the two outcomes.
    m_Rated = rated;
    Lock(false);
    Back();
}

void PopupRate::Back() {
    TesselonPanel::Back();
    const ConfigGroup& config = GameData::Instance()->ConfigGroup();
    if (m_Rated) {
        HomeCalls::Get().launchReview();
    } else {
        config.SkipRateCount().SetValue(Math::TruncToInt(config.SkipRateCount().Value() + 1.0));
    }
    // The time is stored for both answers, while the skip count, say from 2 to 3, moves only
    // without a rating.
    config.LastTimeRate().SetValue(TimerTaskManager::Instance().GetNow());
}

}  // namespace BW::UI
