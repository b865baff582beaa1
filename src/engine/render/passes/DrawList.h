#pragma once

#include "engine/render/passes/DecalPass.h"
#include "engine/render/passes/EffectPass.h"
#include "engine/render/passes/MeshPass.h"
#include "engine/render/passes/PostPass.h"

namespace Engine {

/// All that one camera is about to draw. Drawables add themselves to it.
struct DrawList {
    DrawList(const View& view, const Lighting& lighting, KeptMeshes& keptMeshes)
        : view(view), meshes(view, lighting, keptMeshes), decals(view), effects(view) {}

    const View& view;
    MeshPass meshes;
    DecalPass decals;
    EffectPass effects;
    PostPass post;
};

}  // namespace Engine
