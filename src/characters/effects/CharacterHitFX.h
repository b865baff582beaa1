#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class MeshRenderer;
class ModelRenderer;
}  // namespace Engine

namespace BW::GamePlay {

/// Makes a model flash white and swell when it is hit, and switches its shadow with the graphics setting.
/// Links that the template leaves out are found below its object; the blob shadow is a sibling, "Shadow Projector".
class CharacterHitFX : public Component {
public:
    /// Seconds.
    static constexpr float GET_HIT_FX = 0.1f;

    static void Describe(Fields<CharacterHitFX>& fields);

    /// A hit during a flash does not lengthen it.
    void TakeDamage(bool on);
    bool IsFlashing() const { return m_TakeDamage; }

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnShadowUpdated();
    Ref<MeshRenderer> Flashed() const;

    /// What swells: the renderer's parent.
    Ref<SceneObject> m_Renderer;
    Ref<ModelRenderer> m_SkinnedMeshRenderer;
    Ref<MeshRenderer> m_MeshRenderer;
    Ref<SceneObject> m_ShadowProjector;
    std::string m_ShaderPropertyColor = "_SpecularColor";
    std::string m_ShaderPropertyFloat = "_SpecularToonSize";

    Color m_ShaderPropertyDefault_Color;
    float m_ShaderPropertyDefault_Float = 0;
    Vec3 m_DefaultScale{1};
    bool m_TakeDamage = false;
    float m_GetHitTime = GET_HIT_FX;
};

}  // namespace BW::GamePlay
