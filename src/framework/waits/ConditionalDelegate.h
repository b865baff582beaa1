#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Common {

using ConditionalDelegate = Function<bool()>;

}  // namespace Orvik::Common
