#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Material.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Spreads the ring of the ShockWaveRenderer on its object, afresh each time that it is switched on.
class ShockWaveAnim : public Component {
public:
    /// The stretch of the curves that is played.
    static constexpr float MIN_PROGRESS = 0;
    static constexpr float MAX_PROGRESS = 0.75f;

    static void Describe(Fields<ShockWaveAnim>& fields);

    /// Gives the renderer a material of its own, once.
    void Init();
    void ResetWave();

    /// Called at every step after the end, until its owner switches it off.
    Action<> onFinished;

    /// Copied; may be absent.
    Asset<Material> material;

    /// Whole waves in a second.
    float speed = 1;
    float t = 0;
    Curve radiusAnim, wavesizeAnim, amplitudeAnim;

private:
    void OnEnable() override { ResetWave(); }
    void OnPhysicsStep() override;

    void Show(float progress);

    bool m_AutoDestroy = false;
    Asset<Material> m_Mat;
};

}  // namespace BW::GamePlay
