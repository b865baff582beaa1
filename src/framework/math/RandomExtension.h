#pragma once

#include "engine/math/Random.h"
#include "framework/Namespaces.h"

namespace Orvik::Common::RandomExtension {

/// For lists and arrays. It draws from a generator of its own, and so leaves all other chances alone.
void Shuffle(auto& items) {
    for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
        std::swap(items[count - 1], items[Random::Shuffling().Range(0, count)]);
    }
}

}  // namespace Orvik::Common::RandomExtension
