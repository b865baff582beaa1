#pragma once

#include "combat/projectiles/held/FlameThrower.h"
#include "engine/math/Curve.h"

namespace BW::GamePlay {

class FlameCollider;

/// A stream of flames. Each grows as it flies, and keeps its path however the thrower turns.
class FlameProjectileV2 : public FlameThrower {
public:
    static void Describe(Fields<FlameProjectileV2>& fields);

    void SetLayer(int layer, const std::string& tag) override;
    void Fire(Ref<SceneObject> root) override;
    /// The flames that are in the air fly on.
    void Extinguish() override;

private:
    float Reach() const override { return mMaxDistance; }
    void OnDestroy() override;

    Routine IEEmit();
    void EmitFlame();

    float mMaxDistance = 12;
    /// Seconds.
    float mFlameTimelife = 3;
    int mMaxFlames = 30;
    float mMaxSize = 1;
    /// At least one, of which more are copied.
    List<Ref<FlameCollider>> mFlames;
    Curve mSizeOverTime;
    Curve mPositionOverTime;
    int m_CountFlames = 0;
};

}  // namespace BW::GamePlay
