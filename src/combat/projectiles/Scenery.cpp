#include "combat/projectiles/Scenery.h"

#include "data/settings/GameSettings.h"
#include "engine/physics/Physics.h"

namespace BW::GamePlay::Scenery {

namespace {

constexpr float kReach = 3;
/// A blast stands a little above the ground, so that its effect is not buried.
constexpr float kLift = 0.3f;

}  // namespace

bool IsScenery(const SceneObject& object) {
    return object.Tag() == GameSettings::TagObstacle() || object.Tag() == GameSettings::TagGround();
}

std::optional<float> GroundBelow(Vec3 point) {
    const RaycastHit hit = Physics::Raycast(point, -Math::kUp, kReach, GameSettings::LayerMaskGround());
    if (!hit) return std::nullopt;
    return hit.point.y + kLift;
}

}  // namespace BW::GamePlay::Scenery
