#pragma once

#include "engine/render/Quality.h"
#include "engine/render/gl/RenderTarget.h"

namespace Engine {

/// The targets that one camera's picture passes through. Those that it never uses take no memory.
class CameraBuffers {
public:
    explicit CameraBuffers(Vec2i size)
        : samples(size, Quality::Current().edgeSamples), picture(size), bloom(size / 4), bloomScratch(size / 4) {}

    bool Suits(Vec2i size) const {
        return picture.Size() == size && samples.Samples() == Quality::Current().edgeSamples;
    }

    MultisampleTarget samples;
    RenderTarget picture;
    RenderTarget bloom;
    RenderTarget bloomScratch;
};

}  // namespace Engine
