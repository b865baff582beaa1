#pragma once

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/passes/KeptMeshes.h"

namespace Engine {

class Shader;

/// The targets that one camera's picture passes through, and the meshes that it keeps merged. Those that it never uses
/// take no memory.
class CameraBuffers {
public:
    explicit CameraBuffers(Vec2i size);

    /// False once the size or the quality has changed.
    bool Suits(Vec2i size) const;

    /// Makes current a shader that includes "Picture", and gives it this one.
    Shader& UseReader(std::string_view name);

    MultisampleTarget samples;
    RenderTarget picture;
    RenderTarget bloom;
    RenderTarget bloomScratch;
    KeptMeshes meshes;
};

}  // namespace Engine
