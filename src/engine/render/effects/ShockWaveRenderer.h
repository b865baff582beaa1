#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// A ring that bends the picture, for cameras with post-processing. Its material gives "_Radius", "_WaveSize" (half
/// the ring's width) and "_Amplitude" (how far it pushes), each as a share of the object's scale.
class ShockWaveRenderer : public Drawable {
public:
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    float Scaled(const std::string& property) const { return GetFloat(property) * Owner().WorldScale().x; }
};

}  // namespace Engine
