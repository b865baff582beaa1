#include "services/local/LocalStore.h"

#include "engine/platform/Device.h"

namespace Orvik::Service {

Shared<Task<UpdateInfo>> LocalStore::RequestUpdateInfo() {
    if (behaviour == Behaviour::Fail) return Refuse<UpdateInfo>();
    const auto task = MakeShared<Task<UpdateInfo>>();
    Answer(
        [task](bool) { *task = {{.isCompleted = true}, {UpdateAvailability::NotAvailable, Device::VersionCode()}}; });
    return task;
}

}  // namespace Orvik::Service
