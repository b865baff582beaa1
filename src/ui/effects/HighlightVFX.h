#pragma once

#include "engine/animation/Tween.h"
#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Material;
}  // namespace Engine

namespace BW {

/// Makes an icon glow once, in game time.
class HighlightVFX final : public Component {
public:
    static void Describe(Fields<HighlightVFX>& fields);

    void PlayGlowVFX(float seconds);

private:
    void OnCreate() override;
    void OnDisable() override;

    void TakeMaterialCopy();
    void SetProgress(float progress);
    void RestoreImage();

    Ref<Image> m_Image;
    Asset<Material> m_Material;
    Curve m_VFXAnimCurve{{{0, 0}, {0.3f, 1}, {1, 0}}};

    /// The glow where the curve is 0, and where it is 1.
    Vec2 m_GlowValues{0, 10};
    float m_Lerp = 0;

    /// The material that the image carries while it glows.
    Asset<Material> m_Copy;
    Tween m_Glowing;
};

}  // namespace BW
