#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

class CharacterBase;
class ProjectileBase;

/// The nearest enemy that can be hurt, more than 2 and less than 100 away: so never the one that was just hit.
Ref<CharacterBase> GetNearEnemy(Vec3 from);

/// The hero for an enemy's shot, and the nearest enemy for the hero's. May be empty.
Ref<SceneObject> FindTargetFor(const ProjectileBase& shot);

/// Turns the object to the point, keeping it level. Does nothing when the point is right above or below it.
void FaceLevel(SceneObject& object, Vec3 point);

}  // namespace BW::GamePlay
