/*
 * Draws an index by comparing one random number with the running sum of the positive weights.
 */
#include "framework/math/Randomize.h"

#include "engine/math/Random.h"

namespace Orvik::Common::Randomize {

namespace {

template <class Number>
int Draw(std::span<const Number> chances, Number extraWeight) {
    // The extra weight widens the draw but no running sum, so it falls through to index 0: for 2
    // and 3 with 1 extra, a draw of 5 hits nothing.
    const Number draw = Random::Range(Number{0}, std::accumulate(chances.begin(), chances.end(), extraWeight));
    Number sum = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        if (chances[i] <= 0) continue;
        sum += chances[i];
        if (draw < sum) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

int GetRandomIndexOfChances(std::span<const float> chances) {
    return Draw(chances, 0.0f);
}

int GetRandomIndexOfChances(const List<int>& chances) {
    return Draw<int>(chances, 0);
}

int GetRandomIndexOfChances(std::span<const int> chances) {
    return Draw(chances, 1);
}

}  // namespace Orvik::Common::Randomize
