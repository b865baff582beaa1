/*
 * A hit enables the component and overrides a colour, a number and the scale; OnUpdate then counts
 * down and has TakeDamage put all three back. So it is enabled just while a flash lasts. The
 * shadow setting takes a path of its own, through a listener.
 */
#include "characters/effects/CharacterHitFX.h"

#include "characters/effects/ShadowSwitch.h"
#include "data/settings/GameSettings.h"
#include "engine/render/mesh/ModelRenderer.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(CharacterHitFX);

namespace {

constexpr Color kFlashColor = Color::White() * 10;
constexpr float kSwelling = 1.1f;

}  // namespace

void CharacterHitFX::Describe(Fields<CharacterHitFX>& fields) {
    fields.Add("m_Renderer", &CharacterHitFX::m_Renderer);
    fields.Add("m_SkinnedMeshRenderer", &CharacterHitFX::m_SkinnedMeshRenderer);
    fields.Add("m_MeshRenderer", &CharacterHitFX::m_MeshRenderer);
    fields.Add("m_ShadowProjector", &CharacterHitFX::m_ShadowProjector);
    fields.Add("m_ShaderPropertyColor", &CharacterHitFX::m_ShaderPropertyColor);
    fields.Add("m_ShaderPropertyFloat", &CharacterHitFX::m_ShaderPropertyFloat);
}

void CharacterHitFX::OnValidate() {
    if (!m_SkinnedMeshRenderer) m_SkinnedMeshRenderer = Owner().GetComponentInChildren<ModelRenderer>();
    if (!m_MeshRenderer) m_MeshRenderer = Owner().GetComponentInChildren<MeshRenderer>();
    // Needs the two renderer links above, because Flashed chooses between them.
    if (!m_Renderer && Flashed()) m_Renderer = Flashed()->Owner().Parent();
    if (!m_ShadowProjector && Owner().Parent()) m_ShadowProjector = Owner().Parent()->Find("Shadow Projector");
}

void CharacterHitFX::OnCreate() {
    SetEnabled(false);
    m_DefaultScale = m_Renderer->LocalScale();
    // Read before the first flash, as these values are what each flash ends with.
    m_ShaderPropertyDefault_Color = Flashed()->GetColor(m_ShaderPropertyColor);
    m_ShaderPropertyDefault_Float = Flashed()->GetFloat(m_ShaderPropertyFloat);

    GameSettings::Graphic().battleShadow.onUpdated.Add(this, &CharacterHitFX::OnShadowUpdated);
    // Called once by hand, so that the present setting applies without waiting for a change.
    OnShadowUpdated();
}

void CharacterHitFX::OnUpdate() {
    m_GetHitTime -= Time::Delta();
    if (m_GetHitTime < 0) TakeDamage(false);
}

void CharacterHitFX::TakeDamage(bool on) {
    // A call that changes nothing returns before the timer is set, which is why a second hit does
    // not lengthen a flash.
    if (std::exchange(m_TakeDamage, on) == on) return;
    m_GetHitTime = on ? GET_HIT_FX : 0;
    Flashed()->OverrideColor(m_ShaderPropertyColor, on ? kFlashColor : m_ShaderPropertyDefault_Color);
    Flashed()->OverrideFloat(m_ShaderPropertyFloat, on ? 1 : m_ShaderPropertyDefault_Float);
    m_Renderer->SetLocalScale(on ? m_DefaultScale * kSwelling : m_DefaultScale);
    SetEnabled(on);
}

void CharacterHitFX::OnShadowUpdated() {
    ApplyBattleShadow({m_SkinnedMeshRenderer, m_MeshRenderer}, m_ShadowProjector);
}

Ref<MeshRenderer> CharacterHitFX::Flashed() const {
    // The skinned renderer wins if a model has both, so one of them flashes although both switch
    // their shadows.
    return m_SkinnedMeshRenderer ? Ref<MeshRenderer>(m_SkinnedMeshRenderer) : m_MeshRenderer;
}

}  // namespace BW::GamePlay
