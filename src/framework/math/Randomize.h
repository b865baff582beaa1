#pragma once

#include <span>

#include "framework/Namespaces.h"

/// Weighted draws of an index. Entries of 0 or less are skipped, and a draw that hits nothing gives 0.
namespace Orvik::Common::Randomize {

int GetRandomIndexOfChances(std::span<const float> chances);

/// Exactly as weighted.
int GetRandomIndexOfChances(const List<int>& chances);

/// The form for arrays and spans gives index 0 one more unit of weight, even when its own is 0.
int GetRandomIndexOfChances(std::span<const int> chances);

}  // namespace Orvik::Common::Randomize
