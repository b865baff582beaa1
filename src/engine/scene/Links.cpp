/*
 * Finds the objects that paths in content name, taking one name at a time off the front.
 * ResolveLink starts at a template or at the link's holder, and only the holder's path gets a
 * scope, which lets its first name be sought outwards. FollowNames has no scope, and returns null
 * where ResolveLink fails.
 */
#include "engine/scene/Links.h"

#include "engine/scene/Templates.h"

namespace Engine {

namespace {

SceneObject* FindOutwards(SceneObject& holder, SceneObject& scope, std::string_view name) {
    // An object without a parent is followed by the scope, whose turn is the last, so the walk
    // ends there.
    for (SceneObject* object = &holder;; object = object->Parent() ? object->Parent().Get() : &scope) {
        if (const Ref<SceneObject> below = object->FindDescendant(name)) return below.Get();
        if (object->Name() == name) return object;
        if (object == &scope) return nullptr;
    }
}

/// With a scope, the first name may also be found further out.
SceneObject* Follow(SceneObject* object, std::string_view path, SceneObject* scope) {
    while (object && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Drops the name and its slash: "Left/Gun" loses 4 + 1 characters and leaves "Gun". The
        // last name has no slash, so the minimum keeps the cut within the path.
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        if (name == "..") {
            object = object->Parent().Get();
        } else if (name != ".") {
            object = scope ? FindOutwards(*object, *scope, name) : object->FindDescendant(name).Get();
        }
        // A leading "." or ".." uses up the scope too, so "./Gun" looks only below the holder.
        scope = nullptr;
    }
    return object;
}

SceneObject* FollowIntoTemplate(const Reader& reader, std::string_view link) {
    const std::string_view path = link.substr(0, link.find('>'));
    try {
        // Without a '>' the minimum leaves an empty path, and Follow returns the template's root
        // itself.
        return Follow(&Templates::Require(path), link.substr(std::min(link.size(), path.size() + 1)), nullptr);
    } catch (const ContentError& error) {
        reader.Fail(error.what());
    }
}

}  // namespace

SceneObject* FollowNames(SceneObject& from, std::string_view path) {
    return Follow(&from, path, nullptr);
}

SceneObject* ResolveLink(const Reader& reader) {
    const std::string_view link = reader.Text();
    if (link.empty()) return nullptr;

    SceneObject* object = link.starts_with('@') ? FollowIntoTemplate(reader, link.substr(1))
                                                : Follow(reader.Context().holder, link, reader.Context().scope);
    if (!object) reader.Fail("no object is named " + reader.Text());
    return object;
}

}  // namespace Engine
