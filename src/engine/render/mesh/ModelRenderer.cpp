/*
 * Keeps one scene object for each joint of a model and submits their matrices with the model's
 * mesh. SetModel finds or creates the objects, and Submit later walks the same list, so its order
 * must stay that of the model's joints.
 */
#include "engine/render/mesh/ModelRenderer.h"

#include "engine/render/passes/DrawList.h"

namespace Engine {
namespace {

/// How much larger than at rest the bounds are taken to be, to cover any pose.
constexpr float kRoomToMove = 1.5f;

}  // namespace

REGISTER_COMPONENT(ModelRenderer);

void ModelRenderer::Describe(Fields<ModelRenderer>& fields) {
    fields.Base<MeshRenderer>();
    fields.Add("model", &ModelRenderer::m_Model);
    fields.Add("joints", &ModelRenderer::m_Joints);
}

void ModelRenderer::SetModel(Asset<Model> model) {
    m_Model = std::move(model);
    m_Joints.clear();
    if (!m_Model) return;

    for (const Model::Joint& joint : m_Model->Joints()) {
        // Parents precede their children in the model, so m_Joints already holds the parent's
        // object at this index.
        const Ref<SceneObject> parent = joint.parent < 0 ? Ref(Owner()) : m_Joints[joint.parent];
        Ref<SceneObject> object = parent->Find(joint.name);
        if (!object) {
            object = SceneObject::Create(joint.name, parent);
            object->SetLocalPosition(joint.position);
            object->SetLocalRotation(joint.rotation);
            object->SetLayer(Owner().Layer());
            object->SetActive(joint.active);
        }
        m_Joints.push_back(object);
    }
}

Bounds ModelRenderer::WorldBounds() const {
    const Bounds rest = m_Model ? m_Model->RestBounds() : Bounds();
    return Bounds{rest.center, rest.size * kRoomToMove}.Transformed(Owner().WorldMatrix());
}

void ModelRenderer::Submit(DrawList& list) const {
    // Joint matrices follow only when AddPosed accepts the mesh.
    if (!m_Model || !list.meshes.AddPosed(*m_Model->GetMesh(), WorldBounds(), Look())) return;

    // The owner comes first because vertices without a joint carry number 0.
    list.meshes.AddJoint(Owner().WorldMatrix());
    for (const Ref<SceneObject>& joint : m_Joints) {
        // A zero matrix collapses the vertices of a missing or inactive joint to a point, and
        // keeps the later joints at their numbers.
        list.meshes.AddJoint(joint && joint->IsActive() ? joint->WorldMatrix() : Mat4(0));
    }
}

void ModelRenderer::OnExpand(const Reader& settings) {
    SetModel(settings.Member("model").As<Asset<Model>>());
}

}  // namespace Engine
