#pragma once

#include "battle/camera/ShakingIntensity.h"

namespace Orvik::Components {
class FX_ParticleComponent;
}

namespace BW::GamePlay {

class CharacterBase;

/// The burst, shake, shock wave and sound with which a character breaks apart.
class CharacterDeathFX : public Component {
public:
    static void Describe(Fields<CharacterDeathFX>& fields);

    void Play();

private:
    void OnValidate() override;

    Ref<CharacterBase> m_Character;
    ShakingIntensity m_ShakingCam = ShakingIntensity::None;
    /// Optional.
    Ref<FX_ParticleComponent> m_ParticlePrefab;
    bool m_ShockWave = true;
};

}  // namespace BW::GamePlay
