#pragma once

#include "services/adverts/AdvertService.h"
#include "services/local/screens/ServiceScreen.h"

namespace Orvik::Service {

/// The house advert. It counts down and goes away; the player may close it sooner.
class AdvertCard : public ServiceScreen {
public:
    static void Describe(Fields<AdvertCard>& fields);

    /// Tells whether it was watched to the end.
    static void Show(AdvertFormat format, Action<bool> onClosed);

private:
    void OnFrame() override;
    void OnBack() override { Finish(false); }

    void ShowTimeLeft();
    void Finish(bool watched);

    Ref<Label> m_TxtCountdown;
    Ref<Image> m_ImgProgress;

    /// "{0}" stands for the seconds left.
    std::string m_CountdownFormat;

    /// Seconds.
    float m_Duration = 1;
    float m_Watched = 0;
    Action<bool> m_OnClosed;
};

}  // namespace Orvik::Service
