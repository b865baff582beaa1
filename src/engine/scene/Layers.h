#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Reader.h"

namespace Engine {

/// The 32 layers that sort objects for physics, cameras and lights. The asset "Layers" names them.
class Layers {
public:
    static constexpr int kCount = 32;

    /// -1 for an unknown name.
    static int IndexOf(std::string_view name);
    static std::string NameOf(int layer);

    /// A layer's name in content.
    static int Read(const Reader& reader);
};

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < Layers::kCount ? 1u << layer : 0}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator^(LayerMask other) const { return {bits ^ other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    /// A name, a list of names, or "All".
    void Read(const Reader& reader);
};

}  // namespace Engine
