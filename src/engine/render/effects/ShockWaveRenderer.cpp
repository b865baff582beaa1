/*
 * Passes a ring, sized by its material and the object's x scale, to post-processing, unless it has
 * no width, has no push or lies outside the view.
 */
#include "engine/render/effects/ShockWaveRenderer.h"

#include "engine/render/passes/DrawList.h"

namespace Engine {

REGISTER_COMPONENT(ShockWaveRenderer);

Bounds ShockWaveRenderer::WorldBounds() const {
    return {Owner().Position(), Vec3(2 * (Scaled("_Radius") + Scaled("_WaveSize")))};
}

void ShockWaveRenderer::Submit(DrawList& list) const {
    const PostPass::Wave wave{Owner().Position(), Scaled("_Radius"), Scaled("_WaveSize"), Scaled("_Amplitude")};
    if (wave.width > 0 && wave.push != 0 && list.view.frustum.Touches(WorldBounds())) list.post.AddWave(wave);
}

}  // namespace Engine
