/*
 * Runs a glow as one tween: its start puts a material copy on the image, its steps write the glow,
 * and its end takes the copy off. Disabling the component cuts this short and restores the image
 * itself.
 */
#include "ui/effects/HighlightVFX.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/Material.h"

namespace BW {

REGISTER_COMPONENT(HighlightVFX);

void HighlightVFX::Describe(Fields<HighlightVFX>& fields) {
    fields.Add("m_Image", &HighlightVFX::m_Image);
    fields.Add("m_Material", &HighlightVFX::m_Material);
    fields.Add("m_VFXAnimCurve", &HighlightVFX::m_VFXAnimCurve);
    fields.Add("m_GlowValues", &HighlightVFX::m_GlowValues);
}

void HighlightVFX::OnCreate() {
    if (!m_Image) m_Image = GetComponent<Image>();
    if (!m_Material) m_Material = Assets::Load<Material>("Materials/UI_Highlight");
}

void HighlightVFX::OnDisable() {
    m_Glowing.Kill();
    RestoreImage();
}

void HighlightVFX::PlayGlowVFX(float seconds) {
    if (!Owner().IsActive()) return;
    m_Lerp = 0;
    // A second call restarts the glow, so two tweens never write to it at once.
    m_Glowing.Kill();
    m_Glowing = Tweens::Progress(this, seconds, Bind(this, &HighlightVFX::SetProgress))
                    .OnStart(Bind(this, &HighlightVFX::TakeMaterialCopy))
                    .OnComplete(Bind(this, &HighlightVFX::RestoreImage));
}

void HighlightVFX::TakeMaterialCopy() {
    // Writing to a copy leaves m_Material unchanged for the next glow and for others that use it.
    m_Copy = m_Material->Copy();
    m_Image->SetMaterial(m_Copy);
    m_Image->SetMaskable(false);
}

void HighlightVFX::SetProgress(float progress) {
    m_Lerp = progress;

    // The screen may have given the image another material meanwhile, which is not ours to change.
    if (m_Image->GetMaterial() != m_Copy) return;
    // With the default curve and values, progress 0.3 gives 1 and a glow of 10, and both ends give
    // 0.
    m_Copy->SetFloat("_Glow", Math::LerpUnclamped(m_GlowValues[0], m_GlowValues[1], m_VFXAnimCurve.Evaluate(m_Lerp)));
}

void HighlightVFX::RestoreImage() {
    if (!m_Image) return;
    // A material that the screen has put on meanwhile is left in place.
    if (m_Copy && m_Image->GetMaterial() == m_Copy) m_Image->SetMaterial(nullptr);
    m_Copy = nullptr;
    m_Image->SetMaskable(true);
}

}  // namespace BW
