#pragma once

#include "combat/explosions/ExplosionController.h"

namespace Engine {
class Animator;
}

namespace BW {
class AnimationEventsListener;
}

namespace BW::GamePlay {

/// A dome that opens after a warning, hurts four times a second, and closes. Its sphere scales with the dome.
class SphereFieldExplosion : public ExplosionController {
public:
    static void Describe(Fields<SphereFieldExplosion>& fields);

    void Init(Shared<ExplosionSetings> settings, Ref<CharacterBase> owner) override;
    /// After the other Init. Times are seconds.
    void Init(float size, float duration, float warningDuration);

    /// Ignores the radius, and neither shakes nor raises a wave. It calls back as it begins to close.
    void Explode(float radius, ShakingIntensity shaking, bool enabledShockwave, Action<> onFinished = nullptr) override;

private:
    Routine IEExplode() override;
    void OnFieldEvent(const std::string& event);

    float m_WarningDuration = 0;
    float m_Duration = 1;
    float m_AoeRadius = 1;
    Ref<Animator> m_FieldAnimator;
    Ref<AnimationEventsListener> m_FieldAnimEventListener;
    bool m_Opened = false;
    bool m_Closing = false;
};

}  // namespace BW::GamePlay
