#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/mesh/Mesh.h"

namespace Engine {

struct MeshLook;

/// Draws a mesh, lit and fogged. All that share a mesh and a material are one draw.
/// "_Color" tints it, and its alpha below 1 makes it see-through. It flashes in "_SpecularColor" by as much as
/// "_SpecularToonSize" says, from 0 to 1.
class MeshRenderer : public Drawable {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    /// Merges the renderers' meshes where they stand, into the space of `target`.
    static Asset<Mesh> Merge(const List<Ref<MeshRenderer>>& sources, const SceneObject& target);

    const Asset<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(Asset<Mesh> mesh) { m_Mesh = std::move(mesh); }

    /// Multiplies "_Color"; for clips and templates.
    void SetColor(const Color& color) { m_Color = color; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

protected:
    MeshLook Look() const;

private:
    Asset<Mesh> m_Mesh;
    Color m_Color;
};

}  // namespace Engine
