#pragma once

#include "engine/render/gl/Gpu.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/passes/View.h"

namespace Engine {

class KeptMeshes;
class Lighting;
class Material;
class Shader;

/// How one mesh is to be drawn.
struct MeshLook {
    const Material* material = nullptr;
    PackedColor tint{255, 255, 255, 255};
    /// The alpha is its strength.
    PackedColor flash;
    int layer = 0;
    bool castsShadows = true;
    bool receivesShadows = true;
};

/// Gathers the meshes of one picture, and draws all that look alike at once. They must outlive it.
class MeshPass {
public:
    MeshPass(const View& view, const Lighting& lighting, KeptMeshes& kept)
        : m_View(view), m_Lighting(lighting), m_Kept(kept) {}

    void Add(const Mesh& mesh, const Mat4& matrix, const MeshLook& look);

    /// False when neither it nor its shadow is in view. Otherwise AddJoint must follow for each of its joints.
    bool AddPosed(const Mesh& mesh, const Bounds& bounds, const MeshLook& look);
    void AddJoint(const Mat4& matrix);

    /// Comes first, and leaves the shadow map bound.
    void DrawShadows();

    /// With `glowInAlpha` the picture's alpha is how much a pixel glows, and not how much it is covered.
    void DrawOpaque(bool glowInAlpha);
    void DrawSeeThrough(bool glowInAlpha);

private:
    /// Where its record begins among the joints, and how far its top is along the view.
    struct Instance {
        float record;
        float depth;
    };

    struct Batch {
        const Mesh* mesh;
        const Material* material;
        bool receivesShadows;
        /// Wholly above where fog begins, so that its shader leaves fog out.
        bool clearOfFog;
        float top = -1e9f;
        std::vector<Instance> instances;
    };

    /// The shader in use, whether it reads the shadow map, and whether it leaves fog out.
    struct LitState {
        Shader* shader = nullptr;
        bool shadows = false;
        bool clearOfFog = false;
    };

    static Batch& BatchFor(List<Batch>& batches, const Batch& key);
    static void Draw(const Batch& batch);
    void DrawLit(const List<Batch>& batches, bool glowInAlpha) const;
    void Prepare(LitState& state, const Batch& batch, bool glowInAlpha) const;
    Shader& UseLitShader(bool shadows, bool clearOfFog, bool glowInAlpha) const;

    const View& m_View;
    const Lighting& m_Lighting;
    KeptMeshes& m_Kept;
    List<Batch> m_Opaque;
    List<Batch> m_SeeThrough;
    List<Batch> m_Casters;

    /// Each instance's record: its settings, then three rows for each joint.
    std::vector<Vec4> m_JointRows;
};

}  // namespace Engine
