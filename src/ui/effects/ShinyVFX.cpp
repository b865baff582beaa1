/*
 * Moves the shine position of a material from 0 to 1 while the component is enabled. Being enabled
 * is the playing state: PlayVFX switches it on, OnUpdate switches it off after a sweep that does
 * not loop, and OnDisable takes the material off the image.
 */
#include "ui/effects/ShinyVFX.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/Material.h"

namespace BW {

REGISTER_COMPONENT(ShinyVFX);

namespace {

const std::string kShineProperty = "_ShineLocation";

}  // namespace

void ShinyVFX::Describe(Fields<ShinyVFX>& fields) {
    fields.Add("m_SharedMaterial", &ShinyVFX::m_SharedMaterial);
    fields.Add("m_Image", &ShinyVFX::m_Image);
    fields.Add("m_Material", &ShinyVFX::m_Material);
    fields.Add("m_Loop", &ShinyVFX::m_Loop);
    fields.Add("m_Duration", &ShinyVFX::m_Duration);
}

void ShinyVFX::PlayVFX(float seconds, bool loop) {
    PutMaterialOn();
    m_Loop = loop;
    m_Duration = seconds;
    SetEnabled(true);
}

void ShinyVFX::PutMaterialOn() {
    // Resolved once and then reused, so a private copy is not made anew at each play.
    if (!m_CachedMaterial) {
        if (!m_Image) m_Image = GetComponent<Image>();
        if (!m_Material) m_Material = Assets::Load<Material>("Materials/UI_Shiny");
        m_CachedMaterial = m_SharedMaterial ? m_Material : m_Material->Copy();
    }
    m_Image->SetMaterial(m_CachedMaterial);
}

void ShinyVFX::OnEnable() {
    PutMaterialOn();
    m_Image->SetMaskable(false);
    if (!m_SharedMaterial) return;
    // Joins the shared material where it stands: at 0.4 with a duration of 5, the sweep goes on
    // from 2 seconds.
    m_Lerp = m_CachedMaterial->GetFloat(kShineProperty);
    m_ElapsedTime = m_Lerp * m_Duration;
}

void ShinyVFX::OnUpdate() {
    m_ElapsedTime += Time::UnscaledDelta();
    const bool swept = m_ElapsedTime >= m_Duration;
    // A duration of 0 counts as swept, so the division is not reached.
    m_Lerp = swept ? 1 : m_ElapsedTime / m_Duration;
    m_CachedMaterial->SetFloat(kShineProperty, m_Lerp);
    if (!swept) return;
    m_ElapsedTime = 0;
    SetEnabled(m_Loop);
}

void ShinyVFX::OnDisable() {
    if (!m_Image) return;
    m_Image->SetMaterial(nullptr);
    m_Image->SetMaskable(true);
}

}  // namespace BW
