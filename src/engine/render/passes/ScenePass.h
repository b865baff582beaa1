#pragma once

namespace Engine {

class Camera;

/// Draws what the camera sees into its target or onto the screen, and leaves that bound.
void DrawScene(Camera& camera);

}  // namespace Engine
