/*
 * Owns the object trees and drives their components through each frame. Components join one list
 * per tick, and a pass starts newcomers, closes the gaps in its list and then calls the hook.
 * Destruction has two stages: what is doomed waits in a queue for EndFrame, and what is buried
 * keeps its memory until EndFrame clears the graveyard. Hooks may therefore add, remove or doom
 * things while a list is being walked.
 */
#include "engine/scene/World.h"

namespace Engine {

// The persistent top is active and the shelf is not, which is what keeps templates from running.
World::World() : m_Persistent(MakeTop("", true)), m_Shelf(MakeTop("", false)) {}

std::unique_ptr<SceneObject> World::MakeTop(std::string name, bool active) {
    std::unique_ptr<SceneObject> top(new SceneObject(std::move(name)));
    top->m_ActiveSelf = top->m_Active = active;
    return top;
}

SceneObject& World::AddScene(std::string name) {
    return *m_Scenes.emplace_back(MakeTop(std::move(name), false));
}

void World::RemoveScene(SceneObject& scene) {
    // With this cleared, ActiveScene falls back to the first scene left, or makes one.
    if (m_ActiveScene == &scene) m_ActiveScene = nullptr;
    const auto owner = std::ranges::find(m_Scenes, &scene, &std::unique_ptr<SceneObject>::get);
    // Ownership goes to the graveyard first, so the scene is off the list but still in memory
    // while its destroy hooks run. The scene must be one of m_Scenes.
    Bury(std::move(*owner));
    m_Scenes.erase(owner);
    scene.DestroyImmediately();
}

List<Ref<SceneObject>> World::LoadedScenes() const {
    List<Ref<SceneObject>> scenes;
    for (const auto& scene : m_Scenes) scenes.push_back(*scene);
    return scenes;
}

SceneObject& World::ActiveScene() {
    if (m_Scenes.empty()) AddScene("").SetActive(true);
    if (!m_ActiveScene) m_ActiveScene = *m_Scenes.front();
    return *m_ActiveScene;
}

void World::StartNewComponents() {
    // A start hook may enable more.
    for (std::size_t i = 0; i < m_Starting.size(); ++i) {
        // The Ref may have lost its component since it was queued.
        if (Component* component = m_Starting[i].Get()) component->StartIfDue();
    }
    m_Starting.clear();
}

void World::Run(Component::Tick tick, void (Component::*hook)()) {
    StartNewComponents();

    // Only those behind the first gap move, so only they are told their new places: each is a miss of the caches.
    std::vector<Component*>& ticking = m_Ticking[tick];
    // For example, A, gap, B, gap, C closes up to A, B, C. The first gap was at 1, so B is told
    // slot 1 and C slot 2, while A is left alone.
    if (const auto gap = std::ranges::find(ticking, nullptr); gap != ticking.end()) {
        const auto first = static_cast<std::size_t>(gap - ticking.begin());
        ticking.erase(std::remove(gap, ticking.end(), nullptr), ticking.end());
        for (std::size_t i = first; i < ticking.size(); ++i) ticking[i]->m_TickSlots[tick] = static_cast<int>(i);
    }
    // Those that join during the pass wait for the next one.
    for (std::size_t i = 0, count = ticking.size(); i < count; ++i) {
        // Read by index each time, since a joining component may reallocate the list, and one that
        // left during the pass has become null.
        if (Component* component = ticking[i]) Faults::Guard(component, [=] { (component->*hook)(); });
    }
}

void World::JoinAll(Component& component) {
    for (int tick = 0; tick < Component::kTickCount; ++tick) {
        if (component.m_SkipsTick[tick]) continue;
        component.m_TickSlots[tick] = static_cast<int>(m_Ticking[tick].size());
        m_Ticking[tick].push_back(&component);
    }
}

void World::LeaveAll(Component& component) {
    for (int tick = 0; tick < Component::kTickCount; ++tick) Leave(component, static_cast<Component::Tick>(tick));
}

void World::Leave(Component& component, Component::Tick tick) {
    // Erasing would shift the slots of all behind it, and upset a pass under way. The -1 makes a
    // second leave do nothing.
    if (const int slot = std::exchange(component.m_TickSlots[tick], -1); slot >= 0) m_Ticking[tick][slot] = nullptr;
}

void World::EndFrame() {
    // A destroy hook may doom more.
    for (std::size_t i = 0; i < m_Doomed.size(); ++i) {
        // A copy, since a hook that dooms more may reallocate the queue.
        const Ref<Object> doomed = m_Doomed[i];
        if (const auto object = doomed.As<SceneObject>()) object->DestroyImmediately();
        if (const auto component = doomed.As<Component>()) component->DestroyComponentImmediately();
    }
    m_Doomed.clear();
    m_Graveyard.clear();
}

void World::Notify(const Action<Component&>& hook) {
    // The list is gathered before any hook runs. An earlier hook may destroy, doom or switch off a
    // later component, so each is checked again just before its call.
    List<Ref<Component>> components = m_Persistent->GetComponentsInChildren<Component>(Inactive::Skip);
    for (const auto& scene : m_Scenes) components.Append(scene->GetComponentsInChildren<Component>(Inactive::Skip));

    for (const Ref<Component>& component : components) {
        if (!component || component->m_Doomed || !component->Owner().IsActive() || component->Owner().IsDoomed())
            continue;
        Faults::Guard(component.Get(), [&] { hook(*component); });
    }
}

void World::NotifyPause(bool paused) {
    Notify([paused](Component& component) { component.OnAppPause(paused); });
}

void World::NotifyQuit() {
    Notify([](Component& component) { component.OnAppQuit(); });
}

void World::DestroyEverything() {
    // Hooks may make new objects on their way out.
    while (!m_Scenes.empty() || m_Persistent->ChildCount() > 0) {
        // Persistent objects go once no scene is left. A hook that makes a scene sends the loop
        // back to the scenes.
        if (m_Scenes.empty()) {
            m_Persistent->Child(m_Persistent->ChildCount() - 1).DestroyImmediately();
        } else {
            RemoveScene(*m_Scenes.back());
        }
    }
    while (m_Shelf->ChildCount() > 0) m_Shelf->Child(0).DestroyImmediately();
    EndFrame();
}

}  // namespace Engine
