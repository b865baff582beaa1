#pragma once

#include "framework/meters/FPSCounter.h"

namespace Engine {
class Label;
}

namespace BW::DevTools {

/// A benchmark: the camera flies along a path, looking at a target, while a label reports frame times and memory.
class SADemoScene final : public Component {
public:
    static void Describe(Fields<SADemoScene>& fields);

    /// Of the last whole window of frames that summed to 60.
    float AverageFps() const { return mAvrFps; }

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Label> mTxtFPS;
    Ref<Label> mLoadTime;
    Ref<SceneObject> mCamera;
    /// Its children, in order, are the points of the flight.
    Ref<SceneObject> mCameraPath;
    float mCameraPathSeconds = 20;
    Ref<SceneObject> mCameraLookAt;

    FPSCounter mFPSCounter;
    int mFrameCounter = 0;
    float mTotalFpsPerSecond = 0;
    float mAvrFps = 0;
};

}  // namespace BW::DevTools
