#pragma once

#include "engine/core/List.h"
#include "engine/math/Math.h"

namespace Engine {

class Camera;

/// Bloom and shock waves, for the cameras that ask for them.
class PostPass {
public:
    /// In world units.
    struct Wave {
        Vec3 centre;
        float radius, width, push;
    };

    void AddWave(const Wave& wave) { m_Waves.push_back(wave); }

    /// Takes the camera's resolved picture, whose alpha is its glow, to its target or the screen.
    void Draw(Camera& camera) const;

private:
    List<Wave> m_Waves;
};

}  // namespace Engine
