#pragma once

#include "engine/math/Color.h"

namespace Engine {

/// A colour over a time from 0 to 1. Without keys it is white.
class Gradient {
public:
    Color Evaluate(float time) const;

    /// One colour as a text; or a list of texts, evenly spaced, and [time, colour] pairs.
    void Read(const Reader& reader);

private:
    struct Key {
        float time;
        Color color;
    };

    List<Key> m_Keys;
};

}  // namespace Engine
