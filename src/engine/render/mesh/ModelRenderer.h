#pragma once

#include "engine/render/mesh/MeshRenderer.h"
#include "engine/render/mesh/Model.h"

namespace Engine {

/// Draws a jointed model. Each joint is an object of the same name below its own, made as the template loads: move
/// one to pose the model, switch it off to hide its parts, or name it among the template's children to add to it.
class ModelRenderer : public MeshRenderer {
public:
    static void Describe(Fields<ModelRenderer>& fields);

    const Asset<Model>& GetModel() const { return m_Model; }

    /// Joints that both models have stay as they are, with whatever hangs from them.
    void SetModel(Asset<Model> model);

    /// In the model's order.
    const List<Ref<SceneObject>>& Joints() const { return m_Joints; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    void OnExpand(const Reader& settings) override;

    Asset<Model> m_Model;
    List<Ref<SceneObject>> m_Joints;
};

}  // namespace Engine
