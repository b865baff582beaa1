#include "devtools/scenes/SADemoScene.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "framework/waits/WaitUtil.h"

namespace BW::DevTools {

REGISTER_COMPONENT(SADemoScene);

namespace {

/// Once the summed rates reach this, they are averaged and begin again.
constexpr float kAveragedFps = 60;
constexpr double kBytesToMegabytes = 1.0 / (1 << 20);

}  // namespace

void SADemoScene::Describe(Fields<SADemoScene>& fields) {
    fields.Add("mTxtFPS", &SADemoScene::mTxtFPS);
    fields.Add("mLoadTime", &SADemoScene::mLoadTime);
    fields.Add("mCamera", &SADemoScene::mCamera);
    fields.Add("mCameraPath", &SADemoScene::mCameraPath);
    fields.Add("mCameraPathSeconds", &SADemoScene::mCameraPathSeconds);
    fields.Add("mCameraLookAt", &SADemoScene::mCameraLookAt);
}

// The window never waits for the vertical sync, so there is nothing to switch off for the measure.
void SADemoScene::OnStart() {
    // The frame list ticks the counter too, so it is fed twice a frame.
    WaitUtil::AddUpdate(&mFPSCounter);
    List<Vec3> points;
    for (const Ref<SceneObject>& point : mCameraPath->Children()) points.push_back(point->Position());
    Tweens::Path(*mCamera, std::move(points), mCameraPathSeconds).SetEase(Ease::Linear);
    mLoadTime->SetText(fmt::format("Load Time: {:.2f}", Time::UnscaledElapsed()));
}

void SADemoScene::OnUpdate() {
    mFPSCounter.Update(Time::UnscaledDelta());
    const float fps = static_cast<float>(mFPSCounter.fps);
    mTotalFpsPerSecond += fps;
    ++mFrameCounter;
    if (mTotalFpsPerSecond >= kAveragedFps) {
        mAvrFps = mTotalFpsPerSecond / static_cast<float>(mFrameCounter);
        mTotalFpsPerSecond = 0;
        mFrameCounter = 0;
    }
    mCamera->LookAt(mCameraLookAt->Position());

    // The desktop reports no graphics memory, and the engine reserves nothing beyond what it uses.
    const std::string used = fmt::format("{:.1f}", static_cast<double>(Device::UsedMemory()) * kBytesToMegabytes);
    mTxtFPS->SetText(
        Format("Time : {0} ms\tCurrent FPS: {1}\tAvgFPS: {2}", 1000 / std::max(fps, 0.00001f), fps, mAvrFps) +
        Format("\nGPU memory : {0}\tSys Memory : {1}", 0, Device::SystemMemoryMegabytes()) +
        "\nTotalAllocatedMemory: " + used + " mb" + "\nTotalReservedMemory: " + used + " mb" +
        Format("\nTotalUnusedReservedMemory: {0} mb", 0));
}

}  // namespace BW::DevTools
