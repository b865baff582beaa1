#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

enum class SceneMode {
    Single,    ///< Replaces every loaded scene.
    Additive,  ///< Joins them.
};

/// A load or an unload that is under way.
struct SceneOperation {
    /// Stays at 0.9 while `allowActivation` is off.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;

    /// Dropped together with the scenes that it was to join or leave. It is then never done.
    bool isCancelled = false;

    /// Raised after the old scenes are destroyed and the new one's creation hooks have run.
    Event<> onCompleted;
};

/// Scenes are the files below "Scenes/", named by their file names. They change between frames, in the order asked.
class Scenes {
public:
    /// At the start of the next frame.
    static void Load(std::string_view name, SceneMode mode = SceneMode::Single);

    /// Takes two frames or more.
    static Shared<SceneOperation> LoadAsync(std::string_view name, SceneMode mode = SceneMode::Single);

    /// Null when the scene is not loaded.
    static Shared<SceneOperation> UnloadAsync(std::string_view name);

    /// For start-up and tests. A broken scene is reported as a fault, and leaves the others as they were.
    static void LoadNow(std::string_view name, SceneMode mode = SceneMode::Single);

    static bool IsLoaded(std::string_view name);
    static std::string ActiveName();

    /// The asset "BuildList" names the main scenes, the first of which starts the game.
    static const List<std::string>& BuildList();
    static int ActiveBuildIndex() { return BuildList().IndexOf(ActiveName()); }

    /// The top-level objects of one scene; or those of all scenes, and the persistent ones.
    static List<Ref<SceneObject>> Roots(std::string_view name);
    static List<Ref<SceneObject>> Roots();

    /// Walks every scene, so it is not for every frame.
    template <class T>
    static List<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        List<Ref<T>> found;
        for (const Ref<SceneObject>& root : Roots()) {
            if (root->IsActive() || inactive == Inactive::Include)
                found.Append(root->GetComponentsInChildren<T>(inactive));
        }
        return found;
    }

    template <class T>
    static Ref<T> Find(Inactive inactive = Inactive::Skip) {
        const List<Ref<T>> found = FindAll<T>(inactive);
        return found.empty() ? nullptr : found[0];
    }

    /// Moves the oldest request on.
    static void Step();
};

}  // namespace Engine
