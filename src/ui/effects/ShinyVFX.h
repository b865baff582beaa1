#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Material;
}  // namespace Engine

namespace BW {

/// Sweeps a band of light across an image, on unscaled time. Images that share the material shine in step.
class ShinyVFX final : public Component {
public:
    static void Describe(Fields<ShinyVFX>& fields);

    void PlayVFX(float seconds, bool loop);

private:
    void OnCreate() override { PutMaterialOn(); }
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void PutMaterialOn();

    bool m_SharedMaterial = true;
    Ref<Image> m_Image;
    Asset<Material> m_Material;
    bool m_Loop = true;

    /// Seconds for one sweep.
    float m_Duration = 5;
    float m_Lerp = 0;

    /// The shared material, or a copy of it.
    Asset<Material> m_CachedMaterial;
    float m_ElapsedTime = 0;
};

}  // namespace BW
