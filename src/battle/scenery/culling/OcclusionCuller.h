#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Camera;
}

namespace BW::GamePlay {

class OcclusionCulledRenderer;

/// Switches off the renderers of registered objects that are out of the camera's view, whenever the camera moves.
class OcclusionCuller : public Component {
public:
    static void Describe(Fields<OcclusionCuller>& fields);

    static Ref<OcclusionCuller> Instance();

    void Register(Ref<OcclusionCulledRenderer> object);
    void UnRegister(Ref<OcclusionCulledRenderer> object);
    void MakeVisibleAll();

    bool active = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    Routine IEWaitForCamera();
    void Cull();

    Ref<Camera> mainCamera;
    List<Ref<OcclusionCulledRenderer>> culledRenderers;
    bool initialized = false;
    Vec3 mLastCamPos{};
    Quat mLastCamRot{};
};

}  // namespace BW::GamePlay
