/*
 * Draws the meshes of one picture in few draw calls. Add and AddPosed leave out what cannot show,
 * write a record of settings and joints for each mesh they keep, and sort it into batches by look.
 * DrawShadows uploads all the records to one texture, where later draws find theirs by number. It
 * must therefore run after the last Add and before DrawOpaque and DrawSeeThrough. Small opaque
 * meshes that share a look are merged, and the others are drawn as instances of one mesh.
 */
#include "engine/render/passes/MeshPass.h"

#include <map>
#include <numeric>

#include "engine/render/Material.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/passes/KeptMeshes.h"
#include "engine/render/passes/Lighting.h"

namespace Engine {
namespace {

/// As the include "Joints" reads them.
constexpr int kJointTexelsPerRow = 128 * 3;

enum TextureUnit { kSwatchUnit, kJointUnit, kShadowUnit };

/// Meshes up to this size are copied into one draw with the others of their look, such as robots of many models.
constexpr size_t kMostMergedVertices = 2048;

struct Resources {
    Shared<Texture> joints;
    Texture white;
    Material standard;
};

// The rows are padded to whole texture rows, as Write is given a full rectangle: 1000 of them need
// 1000 / 384 + 1 = 3 texture rows, or 1152 texels. The added one also gives an empty picture a
// row, so that there is a texture to bind.
void UploadJoints(std::vector<Vec4>& rows) {
    const Vec2i size(kJointTexelsPerRow, rows.size() / kJointTexelsPerRow + 1);
    rows.resize(size_t(size.x) * size.y);
    Shared<Texture>& joints = PerRun<Resources>().joints;
    if (!joints || joints->Size().y < size.y) {
        // Twice the height needed leaves room to grow, so a few more meshes in the next frame do
        // not call for a new texture.
        joints = MakeShared<Texture>(size * Vec2i(1, 2), Texture::Format::RgbaFloat, Texture::Filter::Nearest);
    }
    joints->Write({}, size, rows.data());
}

// Sets every value each time, with a fallback for what is absent, as uniforms would otherwise keep
// those of the batch before.
void ApplyMaterial(Shader& shader, const Material* given) {
    Resources& resources = PerRun<Resources>();
    const Material& material = given ? *given : resources.standard;
    const Asset<Texture> swatches = material.MainTexture();
    shader.Set("uSwatches", swatches ? *swatches : resources.white, kSwatchUnit);
    shader.Set("uFinish", Vec4(material.GetFloat("_Gloss", 0.22f), material.GetFloat("_Bevel", 0.2f),
                               material.GetFloat("_Rim", 0.3f), material.GetFloat("_Glow")));
}

bool IsSmall(const Mesh& mesh) {
    return mesh.Vertices().size() <= kMostMergedVertices;
}

}  // namespace

// A mesh made of pieces draws only those, each placed by its own matrix within the whole. A plain
// mesh is treated as a posed one with a single joint.
void MeshPass::Add(const Mesh& mesh, const Mat4& matrix, const MeshLook& look) {
    if (mesh.Pieces().empty()) {
        if (AddPosed(mesh, mesh.LocalBounds().Transformed(matrix), look)) AddJoint(matrix);
    }
    for (const Mesh::Piece& piece : mesh.Pieces()) Add(*piece.mesh, matrix * piece.matrix, look);
}

// Only a tint alpha of 255 is opaque: from 1 to 254 a mesh is see-through and casts no shadow, and
// at 0 it is dropped. A mesh out of view is still kept when its shadow could be seen. After true,
// its joints must be added before the next AddPosed, since a record is one unbroken run of rows.
bool MeshPass::AddPosed(const Mesh& mesh, const Bounds& bounds, const MeshLook& look) {
    if (look.tint.a == 0 || m_Lighting.IsLostInFog(bounds)) return false;
    const bool opaque = look.tint.a == 255;
    const bool seen = m_View.frustum.Touches(bounds) && !m_View.Occludes(m_Lighting.DrawnPart(bounds));
    const bool shades = opaque && look.castsShadows && m_Lighting.CouldShade(bounds);
    if (!seen && !shades) return false;

    // The record begins with the settings, in the place of a joint.
    const Vec3 top = bounds.center + Vec3(0, bounds.size.y / 2, 0);
    // Counted in units of three rows, the size of the settings and of a joint alike. With one
    // joint each, the first mesh takes rows 0 to 5, and the second has record 6 / 3 = 2.
    const size_t record = m_JointRows.size() / 3;
    const Instance instance{float(record), glm::dot(top, m_View.forward)};
    m_JointRows.insert(m_JointRows.end(), {look.tint.ToColor().ToVec4(), look.flash.ToColor().ToVec4(),
                                           Vec4(float(m_Lighting.ReachOf(look.layer)), 0, 0, 0)});
    // The blank look in the key puts all casters of a mesh in one batch, whatever their materials.
    if (shades) BatchFor(m_Casters, {&mesh, nullptr, false, false}).instances.push_back(instance);
    if (seen) {
        const Batch key{&mesh, look.material, look.receivesShadows, m_Lighting.IsClearOfFog(bounds)};
        Batch& batch = BatchFor(opaque ? m_Opaque : m_SeeThrough, key);
        batch.instances.push_back(instance);
        batch.top = std::max(batch.top, top.y);
    }
    return true;
}

// glm stores columns, so after transposing, the first three hold the matrix's rows. The fourth is
// left out, as it is 0, 0, 0, 1 for a matrix that only moves, turns and scales.
void MeshPass::AddJoint(const Mat4& matrix) {
    const Mat4 rows = glm::transpose(matrix);
    m_JointRows.insert(m_JointRows.end(), &rows[0], &rows[3]);
}

void MeshPass::DrawShadows() {
    UploadJoints(m_JointRows);
    MergedMeshes& casters = m_Kept.Casters();
    casters.Begin();
    for (const Batch& batch : m_Casters) {
        for (const Instance& instance : batch.instances) casters.Add(*batch.mesh, instance.record);
    }
    // Comes before the early return, so that the maps are told of a picture without casters too.
    // Prepare asks them for hasCasters later.
    const ShadowMaps::Map& map = m_Kept.Shadows().Begin(m_Lighting, !casters.IsEmpty());
    if (casters.IsEmpty()) return;

    Resources& resources = PerRun<Resources>();
    map.target->Begin();
    Gpu::Clear(Color::Clear());
    Gpu::SetState(Blend::Opaque, Depth::TestAndWrite, true);
    Shader& shader = Shader::Use("ShadowCaster");
    shader.Set("uViewProjection", m_Lighting.WorldToShadow());
    shader.Set("uJoints", *resources.joints, kJointUnit);
    // One draw, as a draw for each mesh would cost a software driver more.
    casters.Draw();
}

void MeshPass::DrawOpaque(bool glowInAlpha) {
    // Small meshes of one look share a draw, the nearest first. Its buffers are kept, and a frame copies only the
    // members from the first that differs from the last frame's on: scenery stays, and robots are copied again as
    // they pass one another.
    struct Member {
        float depth;
        const Mesh* mesh;
        float record;
    };
    // Batches of an equal look get the same list from Lit, and so meet in one entry here. The
    // pointers hold until EndFrame, as a std::map does not move its values when others are added.
    std::map<MergedMeshes*, List<Member>> members;
    List<MergedMeshes*> merged(m_Opaque.size());
    for (size_t i = 0; i < m_Opaque.size(); ++i) {
        const Batch& batch = m_Opaque[i];
        const auto isTwin = [&](const Batch& other) {
            return &other != &batch && other.material == batch.material &&
                   other.receivesShadows == batch.receivesShadows && other.clearOfFog == batch.clearOfFog &&
                   IsSmall(*other.mesh);
        };
        // A small mesh is merged only if another small mesh has its look. Alone, it is drawn as
        // instances, which takes no copies of its vertices, and its entry in merged stays null.
        if (!IsSmall(*batch.mesh) || std::ranges::none_of(m_Opaque, isTwin)) continue;
        merged[i] = &m_Kept.Lit(batch.material, batch.receivesShadows, batch.clearOfFog);
        for (const Instance& instance : batch.instances)
            members[merged[i]].push_back({instance.depth, batch.mesh, instance.record});
    }
    for (auto& [meshes, list] : members) {
        // A stable sort keeps members of equal depth in the order they were added, so that a tie
        // does not break the run of kept copies.
        std::ranges::stable_sort(list, std::less(), &Member::depth);
        for (const Member& member : list) meshes->Add(*member.mesh, member.record);
    }

    // What is high or near comes first, so that what it hides is never shaded. A shared draw goes at the place of
    // the highest of its members.
    List<size_t> order(m_Opaque.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return m_Opaque[i].top; });
    Gpu::SetState(Blend::Opaque, Depth::TestAndWrite, true);
    LitState state;
    List<MergedMeshes*> drawn;
    // Say a merged batch has its top at 9, a lone one at 7, and another batch of the same merged
    // list at 5. The whole list is drawn first, then the lone batch, and the last is skipped.
    for (const size_t i : order) {
        Batch& batch = m_Opaque[i];
        if (merged[i] && drawn.Contains(merged[i])) continue;
        Prepare(state, batch, glowInAlpha);
        if (merged[i]) {
            drawn.push_back(merged[i]);
            merged[i]->Draw();
        } else {
            std::ranges::stable_sort(batch.instances, std::less(), &Instance::depth);
            Draw(batch);
        }
    }
    // Clears the marks by which Lit knows that a list has begun. Without this the next frame would
    // add to the old list instead of starting it again.
    m_Kept.EndFrame();
}

// Blending depends on order, so the farthest instance of a batch comes first. The batches
// themselves are drawn in the order in which their looks were first added.
void MeshPass::DrawSeeThrough(bool glowInAlpha) {
    for (Batch& batch : m_SeeThrough) std::ranges::stable_sort(batch.instances, std::greater(), &Instance::depth);
    Gpu::SetState(glowInAlpha ? Blend::Matte : Blend::Premultiplied, Depth::Test, true);
    DrawLit(m_SeeThrough, false);
}

// Gives the batch with the same mesh and look, or adds the key as a new one. The key brings no
// instances, and its top is low enough for the first instance to replace it.
MeshPass::Batch& MeshPass::BatchFor(List<Batch>& batches, const Batch& key) {
    for (Batch& batch : batches) {
        if (batch.mesh == key.mesh && batch.material == key.material && batch.receivesShadows == key.receivesShadows &&
            batch.clearOfFog == key.clearOfFog) {
            return batch;
        }
    }
    return batches.emplace_back(key);
}

void MeshPass::Draw(const Batch& batch) {
    using enum Attribute::Type;
    using Vertex = Mesh::Vertex;
    // A reference to the mesh's own slot, so what is made here stays with the mesh for later
    // draws. Only the instances are sent each time.
    Shared<Geometry>& geometry = batch.mesh->Uploaded();
    if (!geometry) {
        geometry = MakeShared<Geometry>(VertexLayout{sizeof(Vertex),
                                                     {{Floats, 3, offsetof(Vertex, position)},
                                                      {Floats, 3, offsetof(Vertex, normal)},
                                                      {Bytes, 4, offsetof(Vertex, color)},
                                                      {Bytes, 2, offsetof(Vertex, joint)}}},
                                        VertexLayout{sizeof(Instance), {{Floats, 1, offsetof(Instance, record)}}});
    }
    if (geometry->IsEmpty()) {
        geometry->SetVertices(batch.mesh->Vertices());
        geometry->SetIndices(batch.mesh->Indices());
    }
    geometry->SetInstances(std::as_bytes(std::span(batch.instances)));
    geometry->DrawTriangles(0, batch.mesh->Indices().size(), batch.instances.size());
}

void MeshPass::DrawLit(const List<Batch>& batches, bool glowInAlpha) const {
    LitState state;
    for (const Batch& batch : batches) {
        Prepare(state, batch, glowInAlpha);
        Draw(batch);
    }
}

// Changes the shader only when the shadow or fog choice differs from the batch before, as a change
// sets all the light uniforms again. A batch that receives shadows still gets the variant without
// them when nothing casts any.
void MeshPass::Prepare(LitState& state, const Batch& batch, bool glowInAlpha) const {
    const bool wantsShadows = batch.receivesShadows && m_Kept.Shadows().Read().hasCasters;
    if (!state.shader || state.shadows != wantsShadows || state.clearOfFog != batch.clearOfFog) {
        state.shader = &UseLitShader(wantsShadows, batch.clearOfFog, glowInAlpha);
    }
    state.shadows = wantsShadows;
    state.clearOfFog = batch.clearOfFog;
    ApplyMaterial(*state.shader, batch.material);
}

Shader& MeshPass::UseLitShader(bool shadows, bool clearOfFog, bool glowInAlpha) const {
    Resources& resources = PerRun<Resources>();
    // Softer edges of shadows cost a software driver a tenth of its meshes' time, for a change that a phone's
    // pixels hardly show.
    const char* shadowVariant = !shadows ? "" : Gpu::IsSoftware() ? " SHADOWS" : " SHADOWS SOFT_SHADOWS";
    // With shadows, lamps and fog on a hardware driver, the name is "Standard SHADOWS SOFT_SHADOWS
    // LAMPS".
    Shader& shader = Shader::Use(fmt::format("Standard{}{}{}", shadowVariant, m_Lighting.HasLamps() ? " LAMPS" : "",
                                             clearOfFog ? " CLEAR_OF_FOG" : ""));
    m_Lighting.Apply(shader);
    shader.Set("uViewProjection", m_View.viewProjection);
    shader.Set("uGlowInAlpha", glowInAlpha ? 1.0f : 0.0f);
    shader.Set("uJoints", *resources.joints, kJointUnit);
    if (shadows) {
        // The matrix and the texel are read from the same map as the picture, so that the three
        // fit together.
        const ShadowMaps::Map& map = m_Kept.Shadows().Read();
        shader.Set("uShadowMap", *map.target, kShadowUnit);
        shader.Set("uWorldToShadow", map.worldToShadow);
        shader.Set("uShadowOffset", map.texel * 2.5f);
    }
    return shader;
}

}  // namespace Engine
