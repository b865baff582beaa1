#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Drawable;
}

namespace Orvik::Components {

/// The handle of a visual effect. It knows how long the effect lasts, and can switch it off afterwards.
class FX_Component : public Component {
public:
    static void Describe(Fields<FX_Component>& fields);

    /// Validates it, once.
    virtual void Initialize();
    virtual float GetLifeTime();

    /// With `autoDeactive` it ends after `customLifeTime` seconds or, when that is 0, after its natural life.
    virtual void Play(bool autoDeactive, float customLifeTime = 0);
    virtual void Stop() = 0;
    virtual void Clear() = 0;
    virtual void SetSortingOrder(int order);

    /// Finds its parts, and works out `lifeTime`.
    virtual void Validate() = 0;

    bool initialized = false;

    /// Called when it ends by itself, just before its object is switched off.
    Action<> onHidden;
    List<Ref<Drawable>> renderers;

    /// Its natural length in seconds. An effect of no length never ends by itself.
    float lifeTime = 0;

private:
    void OnValidate() override { Validate(); }
    void OnStart() override { Initialize(); }
    void OnUpdate() override;

    bool m_AutoDeactive = false;
    float m_ElapsedTime = 0;
    float m_CustomLifeTime = 0;
};

}  // namespace Orvik::Components
