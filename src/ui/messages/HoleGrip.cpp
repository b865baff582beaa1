#include "ui/messages/HoleGrip.h"

#include "ui/messages/HoledLayerMask.h"

namespace Orvik::Components {

REGISTER_COMPONENT(HoleGrip);

void HoleGrip::HoldFor(Ref<HoledLayerMask> mask) {
    m_Mask = std::move(mask);
    SetEnabled(static_cast<bool>(m_Mask));
}

void HoleGrip::OnCreate() {
    if (!m_Mask) SetEnabled(false);
}

}  // namespace Orvik::Components
