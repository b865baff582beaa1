#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A pill along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    /// Before scaling.
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Change(m_Radius, radius); }

    /// From tip to tip, before scaling.
    float Height() const { return m_Height; }
    void SetHeight(float height) { Change(m_Height, height); }

private:
    void Measure(ColliderProxy& proxy) const override;

    float m_Radius = 0.5f;
    float m_Height = 2;
};

}  // namespace Engine
