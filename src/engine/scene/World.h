#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Owns every scene object, and runs the frame hooks of their components. Game code has no need of it.
class World {
public:
    World();

    static World& Get() { return PerRun<World>(); }

    // A scene is a hidden object, whose children are its top-level objects.

    /// It starts switched off.
    SceneObject& AddScene(std::string name);
    void RemoveScene(SceneObject& scene);
    List<Ref<SceneObject>> LoadedScenes() const;

    /// Where new objects go. An empty scene is made when none is loaded.
    SceneObject& ActiveScene();
    void SetActiveScene(SceneObject& scene) { m_ActiveScene = scene; }
    SceneObject& PersistentScene() { return *m_Persistent; }
    SceneObject& TemplateShelf() { return *m_Shelf; }

    void StartNewComponents();
    void StepPhysicsHooks() { Run(Component::kPhysicsTick, &Component::OnPhysicsStep); }
    void Update() { Run(Component::kUpdateTick, &Component::OnUpdate); }
    void LateUpdate() { Run(Component::kLateTick, &Component::OnLateUpdate); }

    /// Destroys what is doomed, and frees what was destroyed.
    void EndFrame();

    void NotifyPause(bool paused);
    void NotifyQuit();
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;

    void Run(Component::Tick tick, void (Component::*hook)());
    void JoinAll(Component& component);
    void LeaveAll(Component& component);
    void Leave(Component& component, Component::Tick tick);
    void Notify(const Action<Component&>& hook);

    void StartLater(Component& component) { m_Starting.emplace_back(component); }
    void DestroyLater(Object& doomed) { m_Doomed.emplace_back(doomed); }
    void Bury(std::unique_ptr<Object> destroyed) { m_Graveyard.push_back(std::move(destroyed)); }

    static std::unique_ptr<SceneObject> MakeTop(std::string name, bool active);

    std::unique_ptr<SceneObject> m_Persistent;
    std::unique_ptr<SceneObject> m_Shelf;
    List<std::unique_ptr<SceneObject>> m_Scenes;
    Ref<SceneObject> m_ActiveScene;

    /// In the order in which they joined. One that leaves becomes a gap, closed at the next pass.
    std::array<std::vector<Component*>, Component::kTickCount> m_Ticking;
    std::vector<Ref<Component>> m_Starting;
    std::vector<Ref<Object>> m_Doomed;
    std::vector<std::unique_ptr<Object>> m_Graveyard;
};

}  // namespace Engine
