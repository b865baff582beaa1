#pragma once

#include "engine/scene/Scenes.h"
#include "framework/Namespaces.h"

/// Scene changes with reports of their progress, from 0 to 1. Every callback is optional.
namespace Orvik::Common::SceneLoader {

/// At the start of the next frame. A scene that is loaded already is left alone, unless `reload` is set.
void LoadScene(std::string_view scene, bool isAdditive = false, bool reload = false);

/// `onCompleted` runs when the scene is ready but not yet in place, so the old one is still alive. Without
/// `autoActive`, the caller then sets `allowActivation` on the result. The reports are stretched over at least
/// `fixedLoadTime` seconds. A scene that needs no loading is reported complete at once, and gives none.
Shared<SceneOperation> LoadSceneAsync(std::string_view scene, bool isAdditive, bool autoActive,
                                      Action<float> onProgress = nullptr, Action<> onCompleted = nullptr,
                                      float fixedLoadTime = 0, bool reload = false);

/// A scene that is not loaded reports progress 1 but no completion, and gives none.
Shared<SceneOperation> UnloadSceneAsync(std::string_view scene, Action<float> onProgress = nullptr,
                                        Action<> onCompleted = nullptr);

/// The same, for the scene to which an object belongs.
Shared<SceneOperation> UnloadScene(Ref<SceneObject> member, Action<float> onProgress = nullptr,
                                   Action<> onCompleted = nullptr);

}  // namespace Orvik::Common::SceneLoader
