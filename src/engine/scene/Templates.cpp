/*
 * Keeps one object tree per template path and makes copies of such trees, or of live ones. Load
 * runs Require under a guard, and Require builds a tree the first time its path is asked for. Both
 * clone functions run a Cloner, then ask it for the counterpart of what they were given. The
 * Cloner notes each pair of original and twin as it builds dormant copies, and needs that map
 * complete before it copies the fields.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

struct LoadedTemplates {
    std::map<std::string, Ref<SceneObject>, std::less<>> byPath;
};

}  // namespace

/// Copies the objects first and the fields afterwards, when every link has something to point to.
class Cloner {
public:
    Cloner(const SceneObject& original, Ref<SceneObject> parent) {
        SceneObject& home = parent ? *parent : World::Get().ActiveScene();

        // Built apart, since the new parent may lie inside the original.
        std::unique_ptr<SceneObject> root(new SceneObject(original.m_Name));
        CopyObject(original, *root);
        root->m_Parent = &home;
        SceneObject& copy = *home.m_Children.emplace_back(std::move(root));
        home.ForgetOffChildren();

        // Casting to void pointers gives the start of the whole component, whatever part of it a
        // Component pointer refers to.
        for (const auto& [from, to] : m_Components) {
            from->Type().fields().Clone(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), m_Copies);
        }
        // Every field is in place before the first hook runs, and activity is refreshed only after
        // the last one.
        for (const auto& [from, to] : m_Components) Faults::Guard(to, [&] { to->OnAssembled(); });
        copy.RefreshActivity();
    }

    template <class T>
    T& CopyOf(const T& original) const {
        // Throws std::out_of_range for an object that was not part of the clone.
        return static_cast<T&>(*m_Copies.at(&original));
    }

private:
    void CopyObject(const SceneObject& original, SceneObject& copy) {
        m_Copies[&original] = &copy;
        copy.m_Tag = original.m_Tag;
        copy.m_Layer = original.m_Layer;
        copy.SetActiveSelf(original.m_ActiveSelf);
        copy.m_LocalPosition = original.m_LocalPosition;
        copy.m_LocalRotation = original.m_LocalRotation;
        copy.m_LocalScale = original.m_LocalScale;

        for (const auto& component : original.m_Components) {
            Component& twin = copy.AddDormantComponent(component->Type());
            twin.m_Enabled = component->m_Enabled;
            m_Copies[component.get()] = &twin;
            m_Components.emplace_back(component.get(), &twin);
        }
        for (const auto& child : original.m_Children) CopyObject(*child, copy.AddDormantChild(child->m_Name));
    }

    CloneMap m_Copies;
    std::vector<std::pair<const Component*, Component*>> m_Components;
};

Ref<SceneObject> Templates::Load(std::string_view path) {
    Ref<SceneObject> root;
    Faults::Guard(nullptr, [&] { root = Require(path); });
    return root;
}

// The object is named after what follows the last slash or hash: "ui/Menu#Row" gives "Row". A path
// with neither is kept whole, as npos + 1 is 0.
SceneObject& Templates::Require(std::string_view path) {
    // The reference outlives nested calls for linked templates, because inserting into a std::map
    // moves no other entry.
    Ref<SceneObject>& loaded = PerRun<LoadedTemplates>().byPath[std::string(path)];
    if (loaded) return *loaded;

    // Known before it is built, since templates may link to each other.
    loaded = SceneObject::Create(std::string(path.substr(path.find_last_of("/#") + 1)), World::Get().TemplateShelf());
    try {
        TemplateBuilder::Build(*loaded, path);
    } catch (const ContentError&) {
        loaded->DestroyImmediately();
        throw;
    }
    return *loaded;
}

Ref<SceneObject> Clone(const SceneObject& original, Ref<SceneObject> parent) {
    return Cloner(original, parent).CopyOf(original);
}

Component& CloneOwnerOf(const Component& original, Ref<SceneObject> parent) {
    return Cloner(original.Owner(), parent).CopyOf(original);
}

}  // namespace Engine
