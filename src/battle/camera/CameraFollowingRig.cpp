/*
 * Directs the battle's virtual cameras: an animator switches between the views, the director holds
 * what they follow, and an impulse source shakes them. m_Target remembers the lasting target while
 * a pan lends the director a free point, and m_DelayMedium thins out medium shakes that come close
 * together. Turning the view flips the signs of the follow offsets but keeps their sizes.
 */
#include "battle/camera/CameraFollowingRig.h"

#include "data/settings/GameSettings.h"
#include "engine/animation/Animator.h"
#include "engine/animation/CameraDirector.h"
#include "engine/animation/ImpulseSource.h"
#include "engine/animation/Tween.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Singleton.h"

namespace BW::GamePlay {
namespace {

struct ShakeShape {
    ShakingIntensity intensity;
    float amplitude;
    float sustain;
};

constexpr ShakeShape kShakes[] = {
    {ShakingIntensity::Light, 2, 0.15f},
    {ShakingIntensity::Medium, 3, 0.25f},
    {ShakingIntensity::Heavy, 4, 0.35f},
};

constexpr float kMediumShakeWindow = 0.1f;
constexpr float kLightShakeInterval = 0.2f;
constexpr float kMediumShakeInterval = 0.15f;

}  // namespace

REGISTER_COMPONENT(CameraFollowingRig);

void CameraFollowingRig::Describe(Fields<CameraFollowingRig>& fields) {
    fields.Add("m_Cam", &CameraFollowingRig::m_Cam);
    fields.Add("m_CamAnimator", &CameraFollowingRig::m_CamAnimator);
    fields.Add("m_CameraDriven", &CameraFollowingRig::m_CameraDriven);
    fields.Add("m_VirCamStart", &CameraFollowingRig::m_VirCamStart);
    fields.Add("m_VirCamBattle", &CameraFollowingRig::m_VirCamBattle);
    fields.Add("m_VirCamDefeat", &CameraFollowingRig::m_VirCamDefeat);
    fields.Add("m_VirCamVictory", &CameraFollowingRig::m_VirCamVictory);
    fields.Add("m_VirCamTransit", &CameraFollowingRig::m_VirCamTransit);
    fields.Add("m_ImpulseSource", &CameraFollowingRig::m_ImpulseSource);
    fields.Add("m_ViewDirection", &CameraFollowingRig::m_ViewDirection);
    fields.Add("m_CameraPresets", &CameraFollowingRig::m_CameraPresets);
    fields.Add("m_Sun", &CameraFollowingRig::m_Sun);
    fields.Add("m_Target", &CameraFollowingRig::m_Target);
    fields.Add("m_TempTarget", &CameraFollowingRig::m_TempTarget);
}

Ref<CameraFollowingRig> CameraFollowingRig::Instance() {
    return Singleton<CameraFollowingRig>::GetOrFind();
}

void CameraFollowingRig::OnCreate() {
    Singleton<CameraFollowingRig>::Claim(*this);
}

void CameraFollowingRig::OnStart() {
    const Ref<SceneObject> freePoint = TempTarget();
    // A target that was set earlier is kept; the free point only fills a gap.
    if (!m_CameraDriven->Target()) SetTarget(freePoint);
}

void CameraFollowingRig::OnUpdate() {
    if (m_DelayMedium > 0) m_DelayMedium -= Time::Delta();
    m_Cam->SetPostProcessing(GameSettings::Graphic().postProcessing.Value());
}

Ref<SceneObject> CameraFollowingRig::TempTarget() {
    if (!m_TempTarget) m_TempTarget = SceneObject::Create("CameraTempTarget");
    return m_TempTarget;
}

void CameraFollowingRig::SetState(State state) {
    // Setting the current state again must not fire the trigger a second time.
    if (std::exchange(m_State, state) == state) return;
    m_CamAnimator->SetTrigger("Trigger");
    m_CamAnimator->SetInteger("State", static_cast<int>(state));
}

void CameraFollowingRig::FocusInExplosion() {
    // Entered without a check, so the animation can run again. As the state is now Focus, a later
    // SetState to Battle counts as a change and gets through.
    m_State = State::Focus;
    m_CamAnimator->SetTrigger("FocusIn");
}

void CameraFollowingRig::FocusOutExplosion() {
    m_State = State::Focus;
    m_CamAnimator->SetTrigger("FocusOut");
}

void CameraFollowingRig::SetTarget(Ref<SceneObject> target) {
    m_Target = target;
    m_CameraDriven->SetTarget(target);
}

void CameraFollowingRig::MoveTo(Vec3 from, Vec3 to, float duration) {
    SceneObject& freePoint = *TempTarget();
    // An earlier pan would otherwise go on moving the same point.
    Tweens::KillAllOf(&freePoint);
    freePoint.SetPosition(from);
    // These go to the director directly and leave m_Target alone. It is read only when the pan
    // ends, so a target set on the way is the one followed afterwards.
    Tweens::Position(freePoint, to, duration)
        .OnStart(Bind(this, [this] { m_CameraDriven->SetTarget(m_TempTarget); }))
        .OnComplete(Bind(this, [this] { m_CameraDriven->SetTarget(m_Target); }));
}

void CameraFollowingRig::Shake(ShakingIntensity intensity) {
    if (intensity == ShakingIntensity::Medium) {
        // A second medium shake within 0.1 seconds is played as a light one. The light one does
        // not renew the window, so medium shakes return once it has run out.
        if (m_DelayMedium > 0) return Shake(ShakingIntensity::Light);
        m_DelayMedium = kMediumShakeWindow;
    }

    const ShakeShape* shape = std::ranges::find(kShakes, intensity, &ShakeShape::intensity);
    // None has no shape and gives no shake.
    if (shape == std::end(kShakes)) return;
    m_ImpulseSource->amplitudeGain = shape->amplitude;
    m_ImpulseSource->frequencyGain = 1;
    m_ImpulseSource->sustainTime = shape->sustain;
    m_ImpulseSource->GenerateImpulse();
}

void CameraFollowingRig::ShakeUntil(Function<bool()> stop) {
    // Both overloads share this handle, so at most one repeated shake runs.
    m_Shaking.Stop();
    m_Shaking = StartRoutine(IEShakeUntil(std::move(stop)));
}

void CameraFollowingRig::ShakeUntil(float duration) {
    m_Shaking.Stop();
    m_Shaking = StartRoutine(IEShakeFor(duration));
}

Routine CameraFollowingRig::IEShakeUntil(Function<bool()> stop) {
    // A condition that has lapsed with its owner would never say stop.
    while (stop && !stop()) {
        Shake(ShakingIntensity::Light);
        co_await Seconds(kLightShakeInterval);
    }
}

Routine CameraFollowingRig::IEShakeFor(float duration) {
    // The first shake comes at once. A duration of 0.4 gives three, at 0, 0.15 and 0.3 seconds;
    // one of 0 or less gives none. The step is longer than the medium window, which leaves room
    // for the next shake to be medium again.
    for (float elapsed = 0; elapsed < duration; elapsed += kMediumShakeInterval) {
        Shake(ShakingIntensity::Medium);
        co_await Seconds(kMediumShakeInterval);
    }
}

void CameraFollowingRig::TransposeCamera(Direction direction) {
    // Stored even when no preset matches; the views and the sun then stay as they are.
    m_ViewDirection = direction;
    const auto preset = std::ranges::find(m_CameraPresets, direction, &CameraPreset::direction);
    if (preset == m_CameraPresets.end()) return;

    // Read once, before the first turn. A 0 in a preset's offset flattens that axis, and a size
    // read back afterwards would be lost for good.
    if (m_Reaches.empty()) {
        for (const Ref<VirtualCamera>& view : {m_VirCamBattle, m_VirCamStart, m_VirCamTransit, m_VirCamDefeat}) {
            m_Reaches.emplace_back(view, glm::abs(view->FollowOffset()));
        }
    }
    // A reach of (8, 12, 8) and a preset offset of (-1, 1, -1) give (-8, 12, -8).
    for (const auto& [view, reach] : m_Reaches) view->SetFollowOffset(reach * glm::sign(preset->followOffset));
    m_Sun->SetEulerAngles(preset->sunAngle);
}

void CameraFollowingRig::TransposeCameraRandomly() {
    TransposeCamera(m_CameraPresets[Random::Range(0, m_CameraPresets.Count())].direction);
}

}  // namespace BW::GamePlay
