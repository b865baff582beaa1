/*
 * Builds a flat list with one entry for each planned enemy and shuffles it; negative counts add
 * nothing.
 */
#include "data/campaign/WaveDefinition.h"

#include "framework/math/RandomExtension.h"

namespace BW::Data {

List<int> WaveDefinition::GetEnemiesOrder() const {
    List<int> order;
    for (const auto& [id, count] : enemiesTotal) order.insert(order.end(), std::max(count, 0), id);
    RandomExtension::Shuffle(order);
    return order;
}

}  // namespace BW::Data
