#pragma once

#include "engine/core/Event.h"
#include "engine/render/gl/Gpu.h"

namespace Engine {

/// Turns the scene into a picture.
class Renderer {
public:
    /// The part of a frame that runs whether or not it is drawn: effects move, and objects learn if they are in view.
    static void Step();

    /// Draws the cameras that have targets, then the others, then the overlays. Needs an open window.
    static void DrawFrame();

    /// Raised last of all, with the screen bound.
    static Event<>& OnFrameDrawn();

    /// Those of the last frame that was drawn.
    static DrawCounters Counters() { return Gpu::Counters(); }
};

}  // namespace Engine
