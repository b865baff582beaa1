#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class SpriteRenderer;
}

namespace Orvik::Common {

/// A bar of two sprites in the world: a background and, somewhere below it, the sprite that shows the value.
class CustomProgressBar {
public:
    static void Describe(Fields<CustomProgressBar>& fields);

    /// From 0 to 1.
    float FillAmount() const;
    void SetFillAmount(float amount);

    Color BgColor() const;
    void SetBgColor(const Color& color);
    Color ValueColor() const;
    void SetValueColor(const Color& color);

    /// The background's object.
    SceneObject& Owner() const;
    void SetActive(bool active) { Owner().SetActive(active); }

    Ref<SpriteRenderer> sprProgressBar;

private:
    SpriteRenderer& ValueSprite() const;

    mutable Ref<SpriteRenderer> m_SprProgressBarValue;
};

}  // namespace Orvik::Common
