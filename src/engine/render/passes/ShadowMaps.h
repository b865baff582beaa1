#pragma once

#include "engine/render/gl/RenderTarget.h"

namespace Engine {

class Lighting;

/// The shadow maps of one camera's pictures. A software driver makes a draw that reads a map wait until the map is
/// drawn, and the rasteriser draws in turn, so the game's thread would wait for all that came before as well. There,
/// while frames follow one another, a frame's meshes read the map that the frame before drew, and the map that it draws
/// is read by the next: the rasteriser draws it while the game's thread goes on with the picture. A GPU draws and
/// reads each frame's own.
class ShadowMaps {
public:
    struct Map {
        Shared<RenderTarget> target;
        Mat4 worldToShadow{1};
        /// In world units.
        float texel = 0;
        bool hasCasters = false;
        int frame = -1;
        int context = 0;
    };

    /// Chooses the map to draw this frame's casters into, fitted as `lighting` says, and the one to read.
    Map& Begin(const Lighting& lighting, bool hasCasters);

    /// What this frame's meshes read.
    const Map& Read() const { return m_Maps[m_Read]; }

private:
    std::array<Map, 2> m_Maps;
    int m_Drawn = 0;
    int m_Read = 0;
};

}  // namespace Engine
