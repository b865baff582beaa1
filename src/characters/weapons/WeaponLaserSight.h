#pragma once

#include "engine/render/Material.h"
#include "framework/Namespaces.h"

namespace Engine {
class LineRenderer;
}

namespace BW {

/// An aiming line along its object's forward axis, which ends at the first obstacle. It is on from its start.
class WeaponLaserSight : public Component {
public:
    static void Describe(Fields<WeaponLaserSight>& fields);

    void Active(bool active);
    float Range() const { return mLaserRange; }
    void SetRange(float range) { mLaserRange = range; }
    /// Makes both ends that share of the start width.
    void LerpLaserWidth(float ratio);

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnLateUpdate() override;

    float mLaserRange = 0;
    LayerMask mObstacleLayerMask;
    /// At the start, and at the end.
    Vec2 mLaserWith{0.5f};
    Asset<Material> mLaserMat;
    Ref<LineRenderer> mLineRenderer;
    bool mActive = true;
};

}  // namespace BW
