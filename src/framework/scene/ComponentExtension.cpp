/*
 * Switches, moves, compares and searches scene objects, mostly by way of one of their components.
 * SetActive and IsActive test their target through IsThere first; the other functions dereference
 * what they are given, so their callers must pass live references. Both tree searches recurse and
 * visit an object before its descendants.
 */
#include "framework/scene/ComponentExtension.h"

#include "engine/navigation/PathAgent.h"
#include "framework/debug/Debug.h"

namespace Orvik::Common::ComponentExtension {

namespace {

bool IsThere(Ref<Component> target) {
    // A reference never set and one whose target was destroyed both convert to false; IsNull tells
    // them apart for the log.
    if (!target) Debug::LogError(target.IsNull() ? "The component is not set" : "The component has been destroyed");
    return static_cast<bool>(target);
}

}  // namespace

void SetActive(Ref<Component> target, bool active) {
    if (IsThere(target)) target->Owner().SetActive(active);
}

bool IsActive(Ref<Component> target) {
    return IsThere(target) && target->Owner().IsActiveSelf();
}

void SetParent(Ref<Component> target, Ref<SceneObject> parent) {
    target->Owner().SetParent(parent);
}

void StopMove(Ref<PathAgent> agent, bool stop) {
    if (agent->IsActiveAndEnabled() && agent->IsOnGraph()) agent->SetStopped(stop);
}

int GameObjectId(Ref<Component> target) {
    return target->Owner().InstanceId();
}

bool IsPrefab(Ref<SceneObject> target) {
    return target->IsTemplate();
}

bool CompareTags(Ref<SceneObject> object, const List<std::string>& tags) {
    return tags.Contains(object->Tag());
}

bool CompareTags(Ref<Component> collider, const List<std::string>& tags) {
    return CompareTags(collider->Owner(), tags);
}

List<Ref<SceneObject>> GetAllChildren(Ref<SceneObject> parent) {
    List<Ref<SceneObject>> descendants;
    for (const Ref<SceneObject>& child : parent->Children()) {
        descendants.push_back(child);
        // A child's whole subtree goes in before its next sibling: A with a child B, then C, gives
        // A, B, C.
        descendants.Append(GetAllChildren(child));
    }
    return descendants;
}

Ref<SceneObject> FindChildObject(Ref<SceneObject> root, std::string_view name, bool contain) {
    if (QUtil::NameMatches(root->Name(), name, contain)) return root;
    for (int i = 0; i < root->ChildCount(); ++i) {
        // The first match ends the search, so one deep under the first child wins over the second
        // child itself.
        if (const Ref<SceneObject> found = FindChildObject(root->Child(i), name, contain)) return found;
    }
    return nullptr;
}

}  // namespace Orvik::Common::ComponentExtension
