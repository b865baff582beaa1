/*
 * Builds a tree of objects from a JSON document in phases. Objects and components are made first,
 * while each component's settings wait in a pending list; then all fields are read, and last come
 * the assembly and validation hooks. So every object and component of the document has been made
 * before the first field is read.
 */
#include "engine/scene/TemplateBuilder.h"

#include <cctype>

#include <fmt/format.h>

namespace Engine {

namespace {

/// Keys must differ, so a second "Star" is written "Star#2".
std::string_view WithoutNumber(std::string_view key) {
    // "Star#2" gives "Star"; without a '#', find returns npos and the whole key is kept.
    return key.substr(0, key.find('#'));
}

}  // namespace

void TemplateBuilder::Build(SceneObject& root, std::string_view path) {
    // The pending components point into this document, so it must outlive the reading of their
    // fields.
    Json document = Assets::Document(path);
    TemplateBuilder builder(root, path);
    builder.BuildObject(root, document);

    const auto& components = builder.m_Pending;
    for (const PendingComponent& pending : components) builder.ReadFields(pending);
    // Every OnAssembled runs before the first OnValidate. A component that is gone by its turn is
    // passed over.
    for (const auto hook : {&Component::OnAssembled, &Component::OnValidate}) {
        for (const PendingComponent& pending : components) {
            if (Component* component = pending.component.Get()) Faults::Guard(component, [=] { (component->*hook)(); });
        }
    }
}

void TemplateBuilder::BuildObject(SceneObject& object, Json& node) {
    const ReadContext context = ContextOf(object);
    const Reader reader(node, context);

    for (const std::string& key : reader.Keys()) {
        const Reader member = reader.Member(key);
        if (member.Value().IsNull() || key == "children") continue;

        // A capital marks a component, as in "Star#2"; the object's own fields are in lower case.
        if (std::isupper(static_cast<unsigned char>(key[0]))) {
            AddComponent(object, member, key, *node.Find(key));
        } else if (key == "name") {
            object.SetName(member.Text());
        } else if (key == "tag") {
            object.SetTag(member.Text());
        } else if (key == "layer") {
            object.SetLayer(Layers::Read(member));
        } else if (key == "active") {
            // Writes the switch alone, where SetActive would run hooks on a half-built tree.
            object.SetActiveSelf(member.Bool());
        } else if (key == "position") {
            object.SetLocalPosition(member.As<Vec3>());
        } else if (key == "rotation") {
            object.SetLocalRotation(member.As<Quat>());
        } else if (key == "scale") {
            object.SetLocalScale(member.As<Vec3>());
        } else {
            member.Fail("unknown field");
        }
    }
    // Children come after all components, wherever their key stands, because a component may have
    // made some of them.
    if (!node["children"].IsNull()) BuildChildren(object, reader.Member("children").Keys(), *node.Find("children"));
}

void TemplateBuilder::BuildChildren(SceneObject& parent, const std::vector<std::string>& keys, Json& children) {
    // Whatever stands below the object already was made by a component, and is added to instead of made again.
    List<Ref<SceneObject>> existing;
    // All keys are looked up before anything is built. Otherwise, with a new "A" that holds a "B",
    // a later key "B" would find that one, as the search goes to any depth.
    for (const std::string& key : keys) existing.push_back(parent.FindDescendant(key));

    for (int i = 0; i < existing.Count(); ++i) {
        Json& node = children.Items()[i];
        if (node.IsNull()) continue;
        BuildObject(existing[i] ? *existing[i] : parent.AddDormantChild(std::string(WithoutNumber(keys[i]))), node);
    }
}

void TemplateBuilder::AddComponent(SceneObject& object, const Reader& member, std::string_view key, Json& settings) {
    const ComponentType* type = ComponentType::Find(WithoutNumber(key));
    if (!type) member.Fail("unknown component");

    Component& component = object.AddDormantComponent(*type);
    member.Member("enabled").Into(component.m_Enabled);
    // Taken out once read, so that ReadFields does not meet it among the component's own fields.
    settings.Take("enabled");
    component.OnExpand(member);
    m_Pending.push_back({component, &settings});
}

void TemplateBuilder::ReadFields(const PendingComponent& pending) {
    Component& component = *pending.component;
    const ReadContext context = ContextOf(component.Owner(), component.Type().name);
    // The cast to void gives the address of the whole object, which may differ from that of its
    // Component base.
    component.Type().fields().Read(Reader(*pending.settings, context), dynamic_cast<void*>(&component));
}

ReadContext TemplateBuilder::ContextOf(SceneObject& object, std::string_view component) const {
    return {.source = fmt::format("{}: {}{}{}", m_Path, object.Path(), component.empty() ? "" : ".", component),
            .holder = &object,
            .scope = &m_Root};
}

}  // namespace Engine
