/*
 * Waits for a camera, then compares its position and rotation each late update with those of the
 * last pass, and culls when either differs. The test is against the view frustum only: an object
 * hidden behind another stays on. Registered objects do the switching themselves.
 */
#include "battle/scenery/culling/OcclusionCuller.h"

#include "battle/scenery/culling/OcclusionCulledRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Singleton.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(OcclusionCuller);

void OcclusionCuller::Describe(Fields<OcclusionCuller>& fields) {
    fields.Add("active", &OcclusionCuller::active);
    fields.Add("mainCamera", &OcclusionCuller::mainCamera);
}

Ref<OcclusionCuller> OcclusionCuller::Instance() {
    return Singleton<OcclusionCuller>::GetOrFind();
}

void OcclusionCuller::OnCreate() {
    // The first culler keeps the place; a later one does not replace it.
    if (!Singleton<OcclusionCuller>::Get()) Singleton<OcclusionCuller>::Set(this);
}

void OcclusionCuller::OnStart() {
    StartRoutine(IEWaitForCamera());
}

Routine OcclusionCuller::IEWaitForCamera() {
    // A camera assigned beforehand ends the wait at once; otherwise the main one is asked for
    // every frame.
    while (!mainCamera) {
        mainCamera = Camera::Main();
        if (!mainCamera) co_await NextFrame();
    }
    initialized = true;
}

void OcclusionCuller::Register(Ref<OcclusionCulledRenderer> object) {
    if (!culledRenderers.Contains(object)) culledRenderers.push_back(object);
}

void OcclusionCuller::UnRegister(Ref<OcclusionCulledRenderer> object) {
    culledRenderers.Remove(object);
}

void OcclusionCuller::OnLateUpdate() {
    if (!initialized || !active || !mainCamera) return;
    const SceneObject& view = mainCamera->Owner();
    // While the camera rests no pass runs, so an object that moves or registers meanwhile keeps
    // its state until the camera moves. Clearing `active` also stops the passes, but shows nothing
    // again.
    if (view.Position() == mLastCamPos && view.Rotation() == mLastCamRot) return;
    mLastCamPos = view.Position();
    mLastCamRot = view.Rotation();
    Cull();
}

void OcclusionCuller::Cull() {
    const Frustum planes = mainCamera->GetFrustum();
    // Walks over a copy, so that objects may register or unregister during the pass.
    for (const Ref<OcclusionCulledRenderer>& object : List(culledRenderers)) {
        if (!object) continue;
        if (object->InSidePlanes(planes)) {
            object->MakeVisible();
        } else {
            object->MakeInvisible();
        }
    }
}

// No pass runs while this is disabled, so whatever was hidden would otherwise stay hidden.
void OcclusionCuller::OnDisable() {
    MakeVisibleAll();
}

void OcclusionCuller::MakeVisibleAll() {
    for (const Ref<OcclusionCulledRenderer>& object : List(culledRenderers)) {
        if (object) object->MakeVisible();
    }
}

}  // namespace BW::GamePlay
