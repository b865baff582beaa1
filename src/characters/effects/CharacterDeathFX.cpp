/*
 * Play sets off the parts of a death in one call: camera shake, particle burst, shock wave and
 * sound. The fields set in the template can leave out the first three, while the sound is played
 * each time.
 */
#include "characters/effects/CharacterDeathFX.h"

#include "battle/camera/CameraFollowingRig.h"
#include "battle/hub/PoolsManager.h"
#include "characters/base/CharacterBase.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SfxIDs.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(CharacterDeathFX);

namespace {

constexpr Vec3 kBurstOffset{0, 0.3f, 0};
/// In collider radii.
constexpr float kShockWaveSize = 6;

}  // namespace

void CharacterDeathFX::Describe(Fields<CharacterDeathFX>& fields) {
    fields.Add("m_Character", &CharacterDeathFX::m_Character);
    fields.Add("m_ShakingCam", &CharacterDeathFX::m_ShakingCam);
    fields.Add("m_ParticlePrefab", &CharacterDeathFX::m_ParticlePrefab);
    fields.Add("m_ShockWave", &CharacterDeathFX::m_ShockWave);
}

void CharacterDeathFX::OnValidate() {
    // A link set in the template wins over the component found here.
    if (!m_Character) m_Character = GetComponent<CharacterBase>();
}

void CharacterDeathFX::Play() {
    const Ref<CameraFollowingRig> camera = CameraFollowingRig::Instance();
    if (camera && m_ShakingCam != ShakingIntensity::None) camera->Shake(m_ShakingCam);

    PoolsManager& pools = *PoolsManager::Instance();
    if (m_ParticlePrefab) {
        const auto burst = pools.SpawnInstantFX(m_ParticlePrefab, m_Character->Owner().Position() + kBurstOffset);
        // The spawn may yield nothing, hence the check before the burst is fitted to the collider.
        if (burst) burst->Scale(m_Character->GetCollider());
    }
    if (m_ShockWave) {
        Vec2 size;
        Vec3 center;
        m_Character->GetColliderSize(size, center);
        // The width stands for the collider's radius: 0.5 gives a wave of size 3.
        pools.SpawnShockwave(Owner().Position() + Math::kUp, kShockWaveSize * size.x);
    }
    AudioManager::Instance()->PlaySFX(SfxIDs::ENEMY_SHATTERED);
}

}  // namespace BW::GamePlay
