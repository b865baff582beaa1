/*
 * Plays a wave by reading three curves into a private copy of a material. Enabling rewinds it
 * through ResetWave; each physics step then shows the present progress before moving t on.
 */
#include "battle/scenery/effects/ShockWaveAnim.h"

#include "engine/render/Drawable.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ShockWaveAnim);

void ShockWaveAnim::Describe(Fields<ShockWaveAnim>& fields) {
    fields.Add("material", &ShockWaveAnim::material);
    fields.Add("speed", &ShockWaveAnim::speed);
    fields.Add("radiusAnim", &ShockWaveAnim::radiusAnim);
    fields.Add("wavesizeAnim", &ShockWaveAnim::wavesizeAnim);
    fields.Add("amplitudeAnim", &ShockWaveAnim::amplitudeAnim);
    fields.Add("m_AutoDestroy", &ShockWaveAnim::m_AutoDestroy);
}

void ShockWaveAnim::Init() {
    // Later calls keep the first copy, so switching the object on again makes no new material.
    if (m_Mat) return;
    m_Mat = material ? material->Copy() : Material().Copy();

    const Ref<Drawable> renderer = GetComponent<Drawable>();
    renderer->SetSharedMaterial(m_Mat);
    renderer->SetCastsShadows(false);
    renderer->SetReceivesShadows(false);
}

void ShockWaveAnim::ResetWave() {
    Init();
    Show(MIN_PROGRESS);
    t = 0;
}

void ShockWaveAnim::OnPhysicsStep() {
    constexpr float kDrift = 0.001f;
    // At t 0.5 the curves are read at 0.375. If nothing stops the wave, t runs on past 1 and
    // progress halts at 1.
    Show(std::min(Math::LerpUnclamped(MIN_PROGRESS, MAX_PROGRESS, t), 1.0f));
    Owner().SetPosition(Owner().Position() - Owner().Forward() * kDrift);
    // At zero speed the wave holds its look and never finishes, though it still drifts.
    if (speed == 0) return;

    t += speed * Time::Delta();
    if (t <= 1) return;
    if (m_AutoDestroy) Owner().Destroy();
    onFinished();
}

void ShockWaveAnim::Show(float progress) {
    m_Mat->SetFloat("_Radius", radiusAnim.Evaluate(progress));
    m_Mat->SetFloat("_Amplitude", amplitudeAnim.Evaluate(progress));
    m_Mat->SetFloat("_WaveSize", wavesizeAnim.Evaluate(progress));
}

}  // namespace BW::GamePlay
