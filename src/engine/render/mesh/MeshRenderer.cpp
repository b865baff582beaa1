/*
 * Places a mesh in the world and hands it to the draw list with a look made from material
 * properties and its own colour. A renderer without a mesh submits nothing and is left out of
 * merges.
 */
#include "engine/render/mesh/MeshRenderer.h"

#include "engine/render/passes/DrawList.h"

namespace Engine {
namespace {

/// Even a full flash leaves a trace of the shape.
constexpr float kStrongestFlash = 0.85f;

}  // namespace

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Drawable>();
    fields.Add("mesh", &MeshRenderer::m_Mesh);
    fields.Add("color", &MeshRenderer::m_Color);
}

Asset<Mesh> MeshRenderer::Merge(const List<Ref<MeshRenderer>>& sources, const SceneObject& target) {
    const Mat4 toTarget = glm::inverse(target.WorldMatrix());
    List<Mesh::Piece> pieces;
    for (const Ref<MeshRenderer>& source : sources) {
        // Goes from source to world to target: a source at x = 5 and a target at x = 3, neither
        // turned nor scaled, put the piece at x = 2.
        if (source->m_Mesh) pieces.push_back({source->m_Mesh, toTarget * source->Owner().WorldMatrix()});
    }
    return Mesh::Merge(pieces);
}

Bounds MeshRenderer::WorldBounds() const {
    return (m_Mesh ? m_Mesh->LocalBounds() : Bounds()).Transformed(Owner().WorldMatrix());
}

void MeshRenderer::Submit(DrawList& list) const {
    if (m_Mesh) list.meshes.Add(*m_Mesh, Owner().WorldMatrix(), Look());
}

MeshLook MeshRenderer::Look() const {
    static const std::string kFlashColor = "_SpecularColor", kFlashStrength = "_SpecularToonSize";
    const Color flash = GetColor(kFlashColor);
    // The cap comes after the clamp: alpha 0.5 at strength 1 gives 0.425, and no strength gets
    // past 0.85.
    const float strength = Math::Clamp01(flash.a * GetFloat(kFlashStrength)) * kStrongestFlash;
    // The look holds a plain pointer, which does not keep the material alive.
    return {.material = SharedMaterial().get(),
            .tint = PackedColor::From(Tint() * m_Color),
            .flash = PackedColor::From(flash.WithAlpha(strength)),
            .layer = Owner().Layer(),
            .castsShadows = CastsShadows(),
            .receivesShadows = ReceivesShadows()};
}

}  // namespace Engine
