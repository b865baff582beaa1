#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

class ProjectileChild;

/// Moves the twins apart over their first two seconds, and counts the time. Nothing more happens after that.
void SpreadTwins(ProjectileChild& left, ProjectileChild& right, float spreadRange, float& elapsed);

}  // namespace BW::GamePlay
