#include "services/local/screens/AdvertCard.h"

namespace Orvik::Service {

REGISTER_COMPONENT(AdvertCard);

void AdvertCard::Describe(Fields<AdvertCard>& fields) {
    fields.Add("m_Duration", &AdvertCard::m_Duration);
}

void AdvertCard::Show(AdvertFormat format, Action<bool> onClosed) {
    Open<AdvertCard>("Services/AdvertCard#" + EnumName(format))->m_OnClosed = std::move(onClosed);
}

void AdvertCard::OnFrame() {
    // Time with the window minimised is not time spent watching.
    m_Watched += std::min(Time::UnscaledDelta(), Time::kLongestDelta);
    if (m_Watched >= m_Duration) Close([onClosed = m_OnClosed] { onClosed(true); });
}

void AdvertCard::OnBack() {
    Close([onClosed = m_OnClosed] { onClosed(false); });
}

}  // namespace Orvik::Service
