#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    /// Whole edge lengths, before scaling.
    const Vec3& Size() const { return m_Size; }
    void SetSize(const Vec3& size) { Change(m_Size, size); }

private:
    void Measure(ColliderProxy& proxy) const override;

    Vec3 m_Size{1};
};

}  // namespace Engine
