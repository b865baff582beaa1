#include "services/local/screens/AdvertCard.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"

namespace Orvik::Service {

REGISTER_COMPONENT(AdvertCard);

void AdvertCard::Describe(Fields<AdvertCard>& fields) {
    fields.Base<ServiceScreen>();
    fields.Add("m_TxtCountdown", &AdvertCard::m_TxtCountdown);
    fields.Add("m_ImgProgress", &AdvertCard::m_ImgProgress);
    fields.Add("m_CountdownFormat", &AdvertCard::m_CountdownFormat);
    fields.Add("m_Duration", &AdvertCard::m_Duration);
}

void AdvertCard::Show(AdvertFormat format, Action<bool> onClosed) {
    const Ref<AdvertCard> card = Open<AdvertCard>("Services/" + EnumName(format) + "Card");
    card->m_OnClosed = std::move(onClosed);
    card->ShowTimeLeft();
}

void AdvertCard::OnFrame() {
    // Time with the window minimised is not time spent watching.
    m_Watched += std::min(Time::UnscaledDelta(), Time::kLongestDelta);
    ShowTimeLeft();
    if (m_Watched >= m_Duration) Finish(true);
}

void AdvertCard::ShowTimeLeft() {
    m_TxtCountdown->SetText(Format(m_CountdownFormat, std::max(std::ceil(m_Duration - m_Watched), 1.0f)));
    m_ImgProgress->SetFillAmount(m_Watched / m_Duration);
}

void AdvertCard::Finish(bool watched) {
    Close([onClosed = m_OnClosed, watched] { onClosed(watched); });
}

}  // namespace Orvik::Service
