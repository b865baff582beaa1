/*
 * Hands out the store of the current back ends, and opens the store page by formatting the
 * application id into the configured address.
 */
#include "services/store/StoreService.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "services/BackEnds.h"
#include "services/ServicesSettings.h"

namespace Orvik::Service {

StoreService& StoreService::Get() {
    return *BackEnds::Get().store;
}

void StoreService::OpenStorePage() {
    Device::OpenUrl(Format(ServicesSettings::Get().storePage, Device::ApplicationId()));
}

}  // namespace Orvik::Service
