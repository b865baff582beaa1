#pragma once

#include "engine/render/Material.h"
#include "framework/Namespaces.h"

namespace Engine {
class LineRenderer;
}

namespace BW::GamePlay {

/// A straight beam of a fixed length from a point.
class LaserRay : public Component {
public:
    static void Describe(Fields<LaserRay>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Where it starts; its own object when empty.
    Ref<SceneObject> mRoot;
    /// Widths at the start and at the end.
    Vec2 mLaserSize{0.1f, 0.1f};
    /// Red when empty.
    Asset<Material> mMaterial;
    Vec3 mDirection = Math::kForward;
    float mRange = 10;

    Ref<LineRenderer> m_Line;
};

}  // namespace BW::GamePlay
