#pragma once

namespace Orvik::Common {

/// Marks a small value record that travels on the event bus.
struct BaseEvent {};

}  // namespace Orvik::Common
