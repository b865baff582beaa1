#pragma once

#include "engine/math/Bounds.h"

namespace Engine {

/// The six planes around what a camera sees.
class Frustum {
public:
    Frustum() = default;

    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            const int plane = axis * 2;
            m_Planes[plane] = rows[3] + rows[axis];
            m_Planes[plane + 1] = rows[3] - rows[axis];
        }
    }

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& box) const {
        for (const Vec4& p : m_Planes) {
            const float reach = std::abs(p.x * box.size.x) + std::abs(p.y * box.size.y) + std::abs(p.z * box.size.z);
            if (p.x * box.center.x + p.y * box.center.y + p.z * box.center.z + p.w + reach / 2 < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> m_Planes;
};

}  // namespace Engine
