#pragma once

#include "engine/scene/Scenes.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// What a routine awaits while a map loads or unloads.
struct WaitForMapLoader {
    bool KeepWaiting() const { return operation && !operation->isDone; }

    Wait operator co_await() const {
        return While([wait = *this] { return wait.KeepWaiting(); });
    }

    /// Empty when there was nothing to do.
    Shared<SceneOperation> operation;
};

/// Loads one map's scene beside the battle's, and unloads it again. Every callback is optional.
class BattleSceneLoader {
public:
    /// Only the file name of the path counts.
    static WaitForMapLoader LoadMap(std::string_view path, Action<float> onProgress, Action<> onCompleted);
    static WaitForMapLoader UnloadCurrentMap(Action<float> onProgress, Action<> onCompleted);

    /// The name of the scene that was loaded last.
    static const std::string& BattleScene() { return PerRun<BattleSceneLoader>().mBattleScene; }

private:
    std::string mBattleScene;
};

}  // namespace BW::GamePlay
