#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Components {

/// A cell of a grid in which a column stands.
struct Column {
    int group = 0;
    int x = 0;
    int z = 0;

    /// In the world.
    Vec3 position;
};

}  // namespace Orvik::Components
