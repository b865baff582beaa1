#pragma once

#include "engine/core/Action.h"

namespace Engine {

class Camera;

/// Draws what the camera sees into its target or onto the screen, and leaves that bound. `meanwhile` runs with the
/// target bound once the picture is handed to the driver and before it is copied out, so that the game's thread does
/// work that needs no GL while a software driver draws the picture, rather than wait for it at the copy.
void DrawScene(Camera& camera, const Function<void()>& meanwhile = {});

/// Whether the camera's picture replaces every pixel of its output, so that nothing drawn there before it shows.
bool CoversOutput(const Camera& camera);

}  // namespace Engine
