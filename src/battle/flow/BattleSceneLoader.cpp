/*
 * Loads and unloads map scenes through `SceneLoader`, keeping the loaded scene's name so that
 * unloading needs no path.
 */
#include "battle/flow/BattleSceneLoader.h"

#include <filesystem>

#include "framework/scene/SceneLoader.h"

namespace BW::GamePlay {

WaitForMapLoader BattleSceneLoader::LoadMap(std::string_view path, Action<float> onProgress, Action<> onCompleted) {
    // "maps/Forest.scene" becomes "Forest".
    const std::string scene = std::filesystem::path(path).stem().string();
    return {SceneLoader::LoadSceneAsync(scene, true, true, std::move(onProgress), [scene, onCompleted] {
        // Stored before the callback runs, so the callback can already read `BattleScene()`.
        PerRun<BattleSceneLoader>().mBattleScene = scene;
        onCompleted();
    })};
}

WaitForMapLoader BattleSceneLoader::UnloadCurrentMap(Action<float> onProgress, Action<> onCompleted) {
    return {SceneLoader::UnloadSceneAsync(BattleScene(), std::move(onProgress), std::move(onCompleted))};
}

}  // namespace BW::GamePlay
