#pragma once

#include <vector>

#include "engine/canvas/Projection.h"

namespace Engine {

class Camera;
class Graphic;

/// An enabled graphic, with all that the objects above it decide. Not to be kept past a change to the scene.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    Projection projection;

    /// The pixels that masks and the edges of the surface leave it.
    Box2 clip;
    float alpha = 1;

    /// Pixels to a unit when nothing is being scaled.
    float restScale = 1;
    int order = 0;

    /// No group or canvas lets touches through it.
    bool mayBeTouched = true;

    /// The pixels in which a part of its own space shows.
    Box2 Visible(const Box2& local) const { return projection.Cover(local).Intersection(clip); }
};

/// The one walk over the canvases that drawing, touches and queries share. Each gives graphics from back to front.
namespace CanvasView {

/// On the world canvases that a camera sees, and then on its own.
std::vector<PlacedGraphic> Through(const Camera& camera);
std::vector<PlacedGraphic> Overlays();

/// Through every camera that draws to the screen, and then the overlays.
std::vector<PlacedGraphic> OnScreen();

}  // namespace CanvasView
}  // namespace Engine
