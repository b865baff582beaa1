#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A ball. It grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    /// Before scaling.
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Change(m_Radius, radius); }

private:
    void Measure(ColliderProxy& proxy) const override;

    float m_Radius = 0.5f;
};

}  // namespace Engine
