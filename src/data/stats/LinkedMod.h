#pragma once

#include "data/stats/Mod.h"

namespace BW::Data {

/// A modifier that stays until its source replaces or withdraws it.
struct LinkedMod : Mod {
    LinkedMod(int sourceId, int id, float value) : Mod(id, value), sourceId(sourceId) {}
    LinkedMod(int sourceId, int id, List<float> values) : Mod(id, std::move(values)), sourceId(sourceId) {}

    int sourceId;
};

}  // namespace BW::Data
