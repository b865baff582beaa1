#include "services/local/screens/ServiceSheet.h"

namespace Orvik::Service {

REGISTER_COMPONENT(ServiceSheet);

void ServiceSheet::Show(const std::string&, const List<Row>&, Action<> onDismissed) {
    Open<ServiceSheet>("Services/ServiceSheet")->m_OnDismissed = std::move(onDismissed);
}

}  // namespace Orvik::Service
