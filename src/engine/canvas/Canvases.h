#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

/// An object that hears presses, and shows on the screen.
struct VisibleControl {
    Ref<SceneObject> object;

    /// The pixels of it that masks leave.
    Box2 box;

    /// A pixel at which a finger would reach it; none when it is covered or lets touches through.
    std::optional<Vec2> touchPoint;
    bool isInteractable = true;
};

struct VisibleText {
    Ref<Graphic> graphic;
    Box2 box;
    TextReport report;
};

/// All the canvases together. Nothing here needs a window. Pixels count from the bottom left.
class Canvases {
public:
    /// Fits the canvases, settles the layouts and moves the scroll views. Called by the runtime after the game.
    static void Step();

    /// The foremost graphic that catches a touch at a pixel.
    static Ref<Graphic> HitTest(Vec2 pixel);

    /// From back to front.
    static List<VisibleControl> VisibleControls();
    static List<VisibleText> VisibleTexts();

    /// The pixels that the graphics on and below an object show in; none when it is hidden, faded out or clipped.
    static std::optional<Box2> VisibleBox(const SceneObject& object);

    /// A pixel at which a finger would touch that object or one below it; none when it is hidden or covered.
    static std::optional<Vec2> TouchPoint(SceneObject& object);
};

}  // namespace Engine
