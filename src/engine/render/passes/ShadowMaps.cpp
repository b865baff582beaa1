/*
 * Alternates between two depth maps, so that the one drawn last stays whole for reading while the
 * other is drawn anew.
 */
#include "engine/render/passes/ShadowMaps.h"

#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/passes/Lighting.h"

namespace Engine {

ShadowMaps::Map& ShadowMaps::Begin(const Lighting& lighting, bool hasCasters) {
    const int frame = Time::FrameCount();
    const Vec2i size(Lighting::ShadowMapSize());
    const Map& last = m_Maps[m_Drawn];
    // A frame drawn again, such as for a picture after a change, draws its own.
    const bool follows = last.target && last.target->Size() == size && last.context == Window::ContextId() &&
                         last.frame + 1 == frame && Gpu::IsSoftware();
    // With m_Drawn at 0, a frame that follows reads map 0 and draws map 1. Otherwise both indices
    // become 1, and the map must be drawn before it is read.
    m_Read = m_Drawn;
    m_Drawn = 1 - m_Drawn;
    if (!follows) m_Read = m_Drawn;

    Map& map = m_Maps[m_Drawn];
    if (!map.target || map.target->Size() != size) {
        map.target = MakeShared<RenderTarget>(size, Texture::Format::Depth);
    }
    // Kept with the map, as the next frame may read it and needs the matrix it was drawn with.
    map.worldToShadow = lighting.WorldToShadow();
    map.texel = lighting.ShadowTexel();
    map.hasCasters = hasCasters;
    map.frame = frame;
    map.context = Window::ContextId();
    return map;
}

}  // namespace Engine
