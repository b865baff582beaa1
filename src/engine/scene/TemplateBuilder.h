#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Turns a document into objects and components. The format is in docs/architecture.md.
class TemplateBuilder {
public:
    /// Fills an inactive object from the document at a path. Throws ContentError.
    static void Build(SceneObject& root, std::string_view path);

private:
    struct PendingComponent {
        Ref<Component> component;
        Json* settings;
    };

    TemplateBuilder(SceneObject& root, std::string_view path) : m_Root(root), m_Path(path) {}

    void BuildObject(SceneObject& object, Json& node);
    void BuildChildren(SceneObject& parent, const std::vector<std::string>& keys, Json& children);
    void AddComponent(SceneObject& object, const Reader& member, std::string_view key, Json& settings);
    void ReadFields(const PendingComponent& pending);
    ReadContext ContextOf(SceneObject& object, std::string_view component = {}) const;

    SceneObject& m_Root;
    std::string_view m_Path;
    std::vector<PendingComponent> m_Pending;
};

}  // namespace Engine
