/*
 * Runs the timer of an effect. Play resets it, and enables updates just for an effect that is to
 * end by itself. OnUpdate then adds up the time until the effect is cleared, stopped, reported and
 * switched off.
 */
#include "framework/effects/FX_Component.h"

#include "engine/render/Drawable.h"

namespace Orvik::Components {

void FX_Component::Describe(Fields<FX_Component>& fields) {
    fields.Add("renderers", &FX_Component::renderers);
    fields.Add("lifeTime", &FX_Component::lifeTime);
}

void FX_Component::Initialize() {
    // The flag is set before Validate runs, so a nested call does not validate again.
    if (!std::exchange(initialized, true)) Validate();
}

float FX_Component::GetLifeTime() {
    Initialize();
    return lifeTime;
}

void FX_Component::Play(bool autoDeactive, float customLifeTime) {
    m_ElapsedTime = 0;
    m_CustomLifeTime = customLifeTime > 0 ? customLifeTime : GetLifeTime();
    m_AutoDeactive = autoDeactive;
    SetEnabled(autoDeactive);
}

void FX_Component::SetSortingOrder(int order) {
    Initialize();
    for (const Ref<Drawable>& renderer : renderers) renderer->SetSortingOrder(order);
}

void FX_Component::OnUpdate() {
    // A life of 0 ends the updates here, and the effect plays on.
    if (!m_AutoDeactive || m_CustomLifeTime <= 0) return SetEnabled(false);
    m_ElapsedTime += Time::Delta();
    if (m_ElapsedTime < m_CustomLifeTime) return;

    Clear();
    Stop();
    onHidden();
    Owner().SetActive(false);
}

}  // namespace Orvik::Components
