/*
 * Switches a group of drawables on or off together at the culler's word. It is registered from its
 * creation to its destruction, so it stays known to the culler while disabled. One drawable in
 * view is enough to show the whole group. Empty references are skipped, and a group without
 * drawables counts as out of view.
 */
#include "battle/scenery/culling/OcclusionCulledRenderer.h"

#include "battle/scenery/culling/OcclusionCuller.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(OcclusionCulledRenderer);

void OcclusionCulledRenderer::Describe(Fields<OcclusionCulledRenderer>& fields) {
    fields.Add("renderers", &OcclusionCulledRenderer::renderers);
}

void OcclusionCulledRenderer::OnCreate() {
    if (const Ref<OcclusionCuller> culler = OcclusionCuller::Instance()) culler->Register(this);
}

void OcclusionCulledRenderer::OnDestroy() {
    // The culler may already be gone when a scene is torn down, hence the check.
    if (const Ref<OcclusionCuller> culler = OcclusionCuller::Instance()) culler->UnRegister(this);
}

// Each enabling starts visible; the culler's next pass hides the group again if it is out of view.
void OcclusionCulledRenderer::OnEnable() {
    MakeVisible();
}

void OcclusionCulledRenderer::MakeVisible() {
    SetRenderersEnabled(true);
}

void OcclusionCulledRenderer::MakeInvisible() {
    SetRenderersEnabled(false);
}

void OcclusionCulledRenderer::SetRenderersEnabled(bool enabled) {
    for (const Ref<Drawable>& renderer : renderers) {
        if (renderer) renderer->SetEnabled(enabled);
    }
}

bool OcclusionCulledRenderer::IsVisible() const {
    return std::ranges::any_of(renderers,
                               [](const Ref<Drawable>& renderer) { return renderer && renderer->IsVisible(); });
}

bool OcclusionCulledRenderer::InsideCamera(const Camera& camera) const {
    return InSidePlanes(camera.GetFrustum());
}

// Tests bounds, not whether the drawables are switched on, so a hidden group can be found again.
bool OcclusionCulledRenderer::InSidePlanes(const Frustum& planes) const {
    return std::ranges::any_of(
        renderers, [&](const Ref<Drawable>& renderer) { return renderer && planes.Touches(renderer->WorldBounds()); });
}

// Replaces the list with what is there now. Drawables added below the object later need another
// call.
void OcclusionCulledRenderer::CacheRenderers() {
    renderers = Owner().GetComponentsInChildren<Drawable>();
}

}  // namespace BW::GamePlay
