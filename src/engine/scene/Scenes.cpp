/*
 * Queues scene loads and unloads and performs them one at a time as Step is called. Only the front
 * request moves, so one that is held back holds up those behind it. Queued loads end in LoadNow,
 * which can also be called directly.
 */
#include "engine/scene/Scenes.h"

#include <deque>

#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

constexpr float kReadyToActivate = 0.9f;

struct Request {
    Shared<SceneOperation> operation;
    SceneMode mode;
    Action<> perform;
};

struct RequestQueue {
    std::deque<Request> requests;
};

Shared<SceneOperation> Enqueue(SceneMode mode, Action<> perform) {
    const auto operation = MakeShared<SceneOperation>();
    PerRun<RequestQueue>().requests.push_back({operation, mode, std::move(perform)});
    return operation;
}

std::string PathOf(std::string_view name) {
    std::string direct = "Scenes/" + std::string(name);
    if (Assets::Exists(direct)) return direct;
    for (const std::string& path : Assets::PathsIn("Scenes")) {
        // "Scenes/Caves/Boss" answers to "Boss", the text after its last slash; the first match
        // wins.
        if (path.substr(path.rfind('/') + 1) == name) return path;
    }
    return direct;
}

Ref<SceneObject> FindScene(std::string_view name) {
    for (const Ref<SceneObject>& scene : World::Get().LoadedScenes()) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

}  // namespace

void Scenes::Load(std::string_view name, SceneMode mode) {
    // Starting at 0.9 spares the request the Step that would only raise its progress.
    LoadAsync(name, mode)->progress = kReadyToActivate;
}

Shared<SceneOperation> Scenes::LoadAsync(std::string_view name, SceneMode mode) {
    // The name is copied, since the caller's view may be gone when the request is performed.
    return Enqueue(mode, [name = std::string(name), mode] { LoadNow(name, mode); });
}

Shared<SceneOperation> Scenes::UnloadAsync(std::string_view name) {
    const Ref<SceneObject> scene = FindScene(name);
    if (!scene) return nullptr;
    // Queued as Additive, so that a Single load performed earlier drops it: that load removes the
    // scene anyway.
    return Enqueue(SceneMode::Additive, Bind(scene, [scene] { World::Get().RemoveScene(*scene); }));
}

void Scenes::LoadNow(std::string_view name, SceneMode mode) {
    World& world = World::Get();
    const List<Ref<SceneObject>> previous = world.LoadedScenes();
    SceneObject& scene = world.AddScene(std::string(name));
    // The old scenes are untouched until the build succeeds, so a failure takes away only the new
    // one.
    if (!Faults::Guard(nullptr, [&] { TemplateBuilder::Build(scene, PathOf(name)); })) return world.RemoveScene(scene);

    if (mode == SceneMode::Single) {
        for (int i = previous.Count() - 1; i >= 0; --i) world.RemoveScene(*previous[i]);
        world.SetActiveScene(scene);

        // Additive scenes that the old scene asked for have no place in the new one.
        auto& requests = PerRun<RequestQueue>().requests;
        // Step has already taken the running request off the queue, so a load never cancels
        // itself.
        for (const Request& request : requests) request.operation->isCancelled = request.mode == SceneMode::Additive;
        std::erase_if(requests, [](const Request& request) { return request.operation->isCancelled; });
    }
    scene.SetActive(true);
}

bool Scenes::IsLoaded(std::string_view name) {
    return static_cast<bool>(FindScene(name));
}

std::string Scenes::ActiveName() {
    return World::Get().ActiveScene().Name();
}

const List<std::string>& Scenes::BuildList() {
    return *Assets::Require<List<std::string>>("BuildList");
}

List<Ref<SceneObject>> Scenes::Roots(std::string_view name) {
    const Ref<SceneObject> scene = FindScene(name);
    return scene ? scene->Children() : List<Ref<SceneObject>>();
}

List<Ref<SceneObject>> Scenes::Roots() {
    List<Ref<SceneObject>> roots = World::Get().PersistentScene().Children();
    for (const Ref<SceneObject>& scene : World::Get().LoadedScenes()) roots.Append(scene->Children());
    return roots;
}

void Scenes::Step() {
    auto& requests = PerRun<RequestQueue>().requests;
    if (requests.empty()) return;

    const Request request = requests.front();
    SceneOperation& operation = *request.operation;
    // The first call turns 0 into 0.9 and returns, as 0 < 0.9. The next finds 0.9 and goes on, if
    // activation is allowed.
    if (std::exchange(operation.progress, kReadyToActivate) < kReadyToActivate || !operation.allowActivation) return;

    // Popped before it is performed, since a load may erase other requests from the queue. The
    // copy keeps the operation alive.
    requests.pop_front();
    request.perform();
    operation.progress = 1;
    operation.isDone = true;
    Faults::Guard(nullptr, [&] { operation.onCompleted.Raise(); });
}

}  // namespace Engine
