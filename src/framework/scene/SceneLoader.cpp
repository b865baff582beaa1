/*
 * Loads and unloads scenes, at once or over several frames with progress reports. LoadSceneAsync
 * holds activation back and starts IEProcess, which polls the operation each frame, waits out what
 * is left of a fixed load time, then allows activation and reports completion. With `autoActive`
 * off, the caller must set allowActivation on the returned operation. Unloading uses the same
 * coroutine without activation or a fixed time.
 */
#include "framework/scene/SceneLoader.h"

#include "framework/waits/CoroutineUtil.h"

namespace Orvik::Common::SceneLoader {

namespace {

/// Where a load waits for its activation.
constexpr float kHeldProgress = 0.9f;

/// The part of the bar that a fixed load time fills by itself.
constexpr float kSimulatedShare = 0.25f;

SceneMode ModeOf(bool isAdditive) {
    return isAdditive ? SceneMode::Additive : SceneMode::Single;
}

Routine IESimulateProgress(float duration, Action<float> onProgress) {
    // Time is added before the report, so the last report comes with elapsed past the duration and
    // is exactly 1. The caller starts this only with a duration above 0, which the division needs.
    for (float elapsed = 0; elapsed <= duration;) {
        // Unscaled, since a paused game leaves through a loading screen too.
        elapsed += Time::UnscaledDelta();
        onProgress(1 - kSimulatedShare + std::min(elapsed / duration, 1.0f) * kSimulatedShare);
        co_await NextFrame();
    }
}

Routine IEProcess(Shared<SceneOperation> operation, bool autoActive, Action<float> onProgress, Action<> onCompleted,
                  float fixedLoadTime) {
    onProgress(0);
    const double start = Time::UnscaledElapsed();
    // A held load does not become done, so reaching the held progress must end the loop as well.
    for (float progress = 0; progress < 1 && !operation->isDone;) {
        progress = Math::Clamp01(operation->progress / kHeldProgress);
        // With a fixed time, the share that IESimulateProgress fills later is taken off here: an
        // operation at 0.72 counts as 0.8 and shows as 0.55.
        onProgress(progress - (fixedLoadTime > 0 ? kSimulatedShare : 0));
        co_await NextFrame();
        // A cancelled operation ends here, without activation or onCompleted.
        if (operation->isCancelled) co_return;
    }

    const float owed = fixedLoadTime - static_cast<float>(Time::UnscaledElapsed() - start);
    // Only the remainder is waited for: a fixed time of 3 after a load of 1.2 leaves 1.8, and a
    // slower load goes straight on.
    if (owed > 0) co_await IESimulateProgress(owed, onProgress);

    // Activation comes with the next frame. Allowed first, it is not lost to a callback that fails.
    if (autoActive) operation->allowActivation = true;
    onProgress(1);
    onCompleted();
}

}  // namespace

void LoadScene(std::string_view scene, bool isAdditive, bool reload) {
    if (reload || !Scenes::IsLoaded(scene)) Scenes::Load(scene, ModeOf(isAdditive));
}

Shared<SceneOperation> LoadSceneAsync(std::string_view scene, bool isAdditive, bool autoActive,
                                      Action<float> onProgress, Action<> onCompleted, float fixedLoadTime,
                                      bool reload) {
    if (!reload && Scenes::IsLoaded(scene)) {
        // Both callbacks run before this returns, and the null result means there is no operation
        // to follow.
        onProgress(1);
        onCompleted();
        return nullptr;
    }
    const Shared<SceneOperation> operation = Scenes::LoadAsync(scene, ModeOf(isAdditive));
    // This comes before the coroutine starts, so that the scene cannot activate ahead of the fixed
    // load time.
    operation->allowActivation = false;
    CoroutineUtil::StartCoroutine(IEProcess(operation, autoActive, onProgress, onCompleted, fixedLoadTime));
    return operation;
}

Shared<SceneOperation> UnloadSceneAsync(std::string_view scene, Action<float> onProgress, Action<> onCompleted) {
    const Shared<SceneOperation> operation = Scenes::UnloadAsync(scene);
    if (operation) {
        CoroutineUtil::StartCoroutine(IEProcess(operation, false, onProgress, onCompleted, 0));
    } else {
        onProgress(1);
    }
    return operation;
}

Shared<SceneOperation> UnloadScene(Ref<SceneObject> member, Action<float> onProgress, Action<> onCompleted) {
    if (member) return UnloadSceneAsync(member->SceneName(), onProgress, onCompleted);
    onProgress(1);
    return nullptr;
}

}  // namespace Orvik::Common::SceneLoader
