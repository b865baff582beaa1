#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Camera;
class Drawable;
class Frustum;
}  // namespace Engine

namespace BW::GamePlay {

/// An object whose renderers the culler switches off while it is out of view.
class OcclusionCulledRenderer : public Component {
public:
    static void Describe(Fields<OcclusionCulledRenderer>& fields);

    void MakeVisible();
    void MakeInvisible();

    /// Whether any of its renderers is in the view of some camera.
    bool IsVisible() const;
    bool InsideCamera(const Camera& camera) const;
    /// Whether any of its renderers touches that view.
    bool InSidePlanes(const Frustum& planes) const;

    /// Takes every renderer below its object.
    void CacheRenderers();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetRenderersEnabled(bool enabled);

    List<Ref<Drawable>> renderers;
};

}  // namespace BW::GamePlay
