#pragma once

namespace Orvik::Common {

/// Marks a small value record that travels on the event bus. Fill one in by name: `DoorOpenedEvent{.id = 3}`.
struct BaseEvent {};

}  // namespace Orvik::Common
