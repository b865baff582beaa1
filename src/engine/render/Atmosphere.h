#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Sky, fog and ambient light, for the cameras that see its object's layer; the newest one counts.
/// Its object stands at the height of the ground: fog lies below it, and shadows are fitted around it.
class Atmosphere : public Component {
public:
    static constexpr Color kAmbientAbove{0.61f, 0.64f, 0.76f};
    static constexpr Color kAmbientBelow{0.58f, 0.55f, 0.74f};

    static void Describe(Fields<Atmosphere>& fields);

    /// "_Color" tops the screen, and a patch of "_HazeColor" circles it as "_Rotation" (degrees) grows.
    /// Without one, the camera's background shows.
    Asset<Material> sky;

    /// "_Color" is the foot of the sky. Without one there is no fog.
    Asset<Material> fog;

    /// The depths below the object at which things begin to fade, and are gone.
    Vec2 fogDepth{1.5f, 13};

    /// The light on faces that look up, and down.
    Color ambientAbove = kAmbientAbove;
    Color ambientBelow = kAmbientBelow;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
