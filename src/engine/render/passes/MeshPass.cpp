#include "engine/render/passes/MeshPass.h"

#include "engine/render/Material.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/passes/Lighting.h"

namespace Engine {
namespace {

/// As the include "Joints" reads them.
constexpr int kJointTexelsPerRow = 128 * 3;

enum TextureUnit { kSwatchUnit, kJointUnit, kShadowUnit };

/// A vertex of some caster, and where its joints begin. Colour and normal read the position, as no shadow uses them.
struct CasterVertex {
    Vec3 position;
    uint8_t joint, swatch;
    Vec2 setting;
};

/// The casters of all meshes, which make one draw.
struct Casters {
    using enum Attribute::Type;
    Geometry geometry{{sizeof(CasterVertex),
                       {{Floats, 3, offsetof(CasterVertex, position)},
                        {Floats, 3, offsetof(CasterVertex, position)},
                        {Bytes, 4, offsetof(CasterVertex, position)},
                        {Bytes, 2, offsetof(CasterVertex, joint)},
                        {Floats, 2, offsetof(CasterVertex, setting)}}}};
    std::vector<CasterVertex> vertices;
    std::vector<uint32_t> indices;
};

/// A mesh's vertex with its instance's settings, for meshes that are drawn together.
struct LitVertex {
    Mesh::Vertex vertex;
    float firstJoint, sunShare;
    PackedColor tint, flash;
    Vec4 lampShares;
};

/// Small meshes that look alike, drawn at once.
struct Merged {
    using enum Attribute::Type;
    Geometry geometry{{sizeof(LitVertex),
                       {{Floats, 3, offsetof(LitVertex, vertex.position)},
                        {Floats, 3, offsetof(LitVertex, vertex.normal)},
                        {Bytes, 4, offsetof(LitVertex, vertex.color)},
                        {Bytes, 2, offsetof(LitVertex, vertex.joint)},
                        {Floats, 2, offsetof(LitVertex, firstJoint)},
                        {Bytes, 4, offsetof(LitVertex, tint)},
                        {Bytes, 4, offsetof(LitVertex, flash)},
                        {Floats, 4, offsetof(LitVertex, lampShares)}}}};
    std::vector<LitVertex> vertices;
    std::vector<uint32_t> indices;
};

/// Meshes up to this size are copied into one draw with the others of their look, such as robots of many models.
constexpr size_t kMostMergedVertices = 2048;

/// Copies a mesh for each of its instances.
void AppendInstances(const Mesh& mesh, const auto& instances, std::vector<LitVertex>& vertices,
                     std::vector<uint32_t>& indices) {
    for (const auto& instance : instances) {
        const auto first = uint32_t(vertices.size());
        for (const Mesh::Vertex& vertex : mesh.Vertices()) {
            vertices.push_back(
                {vertex, instance.firstJoint, instance.sunShare, instance.tint, instance.flash, instance.lampShares});
        }
        for (const uint32_t index : mesh.Indices()) indices.push_back(first + index);
    }
}

struct Resources {
    Shared<Texture> joints;
    Shared<RenderTarget> shadowMap;
    Texture white;
    Material standard;
};

void UploadJoints(std::vector<Vec4>& rows) {
    const Vec2i size(kJointTexelsPerRow, rows.size() / kJointTexelsPerRow + 1);
    rows.resize(size_t(size.x) * size.y);
    Shared<Texture>& joints = PerRun<Resources>().joints;
    if (!joints || joints->Size().y < size.y) {
        joints = MakeShared<Texture>(size * Vec2i(1, 2), Texture::Format::RgbaFloat, Texture::Filter::Nearest);
    }
    joints->Write({}, size, rows.data());
}

void ApplyMaterial(Shader& shader, const Material* given) {
    Resources& resources = PerRun<Resources>();
    const Material& material = given ? *given : resources.standard;
    const Asset<Texture> swatches = material.MainTexture();
    shader.Set("uSwatches", swatches ? *swatches : resources.white, kSwatchUnit);
    shader.Set("uFinish", Vec4(material.GetFloat("_Gloss", 0.22f), material.GetFloat("_Bevel", 0.2f),
                               material.GetFloat("_Rim", 0.3f), material.GetFloat("_Glow")));
}

}  // namespace

void MeshPass::Add(const Mesh& mesh, const Mat4& matrix, const MeshLook& look) {
    if (mesh.Pieces().empty()) {
        if (AddPosed(mesh, mesh.LocalBounds().Transformed(matrix), look)) AddJoint(matrix);
    }
    for (const Mesh::Piece& piece : mesh.Pieces()) Add(*piece.mesh, matrix * piece.matrix, look);
}

bool MeshPass::AddPosed(const Mesh& mesh, const Bounds& bounds, const MeshLook& look) {
    if (look.tint.a == 0 || m_Lighting.IsLostInFog(bounds)) return false;
    const bool opaque = look.tint.a == 255;
    const bool seen = m_View.frustum.Touches(bounds);
    const bool shades = opaque && look.castsShadows && m_Lighting.CouldShade(bounds);
    if (!seen && !shades) return false;

    const Vec3 top = bounds.center + Vec3(0, bounds.size.y / 2, 0);
    const Instance instance{float(m_JointRows.size() / 3),     m_Lighting.SunShare(look.layer), look.tint, look.flash,
                            m_Lighting.LampShares(look.layer), glm::dot(top, m_View.forward)};
    if (shades) BatchFor(m_Casters, mesh, nullptr, false).instances.push_back(instance);
    if (seen) {
        Batch& batch = BatchFor(opaque ? m_Opaque : m_SeeThrough, mesh, look.material, look.receivesShadows);
        batch.instances.push_back(instance);
        batch.top = std::max(batch.top, top.y);
    }
    return true;
}

void MeshPass::AddJoint(const Mat4& matrix) {
    const Mat4 rows = glm::transpose(matrix);
    m_JointRows.insert(m_JointRows.end(), &rows[0], &rows[3]);
}

void MeshPass::DrawShadows() {
    UploadJoints(m_JointRows);
    if (m_Casters.empty()) return;

    Resources& resources = PerRun<Resources>();
    const Vec2i size(Lighting::ShadowMapSize());
    if (!resources.shadowMap || resources.shadowMap->Size() != size) {
        resources.shadowMap = MakeShared<RenderTarget>(size, Texture::Format::Depth);
    }
    resources.shadowMap->Begin();
    Gpu::Clear(Color::Clear());
    Gpu::SetState(Blend::Opaque, Depth::TestAndWrite, true);
    Shader& shader = Shader::Use("ShadowCaster");
    shader.Set("uViewProjection", m_Lighting.WorldToShadow());
    shader.Set("uJoints", *resources.joints, kJointUnit);

    // Copied out each frame, as a draw for each mesh would cost a software driver more.
    Casters& casters = PerRun<Casters>();
    casters.vertices.clear();
    casters.indices.clear();
    for (const Batch& batch : m_Casters) {
        for (const Instance& instance : batch.instances) {
            const auto first = uint32_t(casters.vertices.size());
            for (const Mesh::Vertex& vertex : batch.mesh->Vertices()) {
                casters.vertices.push_back({vertex.position, vertex.joint, 0, {instance.firstJoint, 0}});
            }
            for (const uint32_t index : batch.mesh->Indices()) casters.indices.push_back(first + index);
        }
    }
    casters.geometry.SetVertices(casters.vertices);
    casters.geometry.SetIndices(casters.indices);
    casters.geometry.DrawTriangles(0, casters.indices.size());
}

void MeshPass::DrawOpaque(bool glowInAlpha) {
    // What is high or near comes first, so that what it hides is never shaded.
    std::ranges::stable_sort(m_Opaque, std::greater(), &Batch::top);
    for (Batch& batch : m_Opaque) std::ranges::stable_sort(batch.instances, std::less(), &Instance::depth);
    Gpu::SetState(Blend::Opaque, Depth::TestAndWrite, true);

    // Small meshes of one look share a draw, at the place of the highest of them.
    std::vector<bool> drawn(m_Opaque.size());
    LitState state;
    for (size_t i = 0; i < m_Opaque.size(); ++i) {
        if (drawn[i]) continue;
        const Batch& batch = m_Opaque[i];
        Prepare(state, batch.material, batch.receivesShadows, glowInAlpha);
        const auto isAlike = [&](const Batch& other) {
            return other.material == batch.material && other.receivesShadows == batch.receivesShadows &&
                   other.mesh->Vertices().size() <= kMostMergedVertices;
        };
        const bool hasTwin = isAlike(batch) && std::ranges::count_if(m_Opaque, isAlike) > 1;
        if (!hasTwin) {
            Draw(batch);
            continue;
        }
        Merged& merged = PerRun<Merged>();
        merged.vertices.clear();
        merged.indices.clear();
        for (size_t j = i; j < m_Opaque.size(); ++j) {
            if (!isAlike(m_Opaque[j])) continue;
            drawn[j] = true;
            AppendInstances(*m_Opaque[j].mesh, m_Opaque[j].instances, merged.vertices, merged.indices);
        }
        merged.geometry.SetVertices(merged.vertices);
        merged.geometry.SetIndices(merged.indices);
        merged.geometry.DrawTriangles(0, merged.indices.size());
    }
}

void MeshPass::DrawSeeThrough(bool glowInAlpha) {
    for (Batch& batch : m_SeeThrough) std::ranges::stable_sort(batch.instances, std::greater(), &Instance::depth);
    Gpu::SetState(glowInAlpha ? Blend::Matte : Blend::Premultiplied, Depth::Test, true);
    DrawLit(m_SeeThrough, false);
}

MeshPass::Batch& MeshPass::BatchFor(List<Batch>& batches, const Mesh& mesh, const Material* material,
                                    bool receivesShadows) {
    for (Batch& batch : batches) {
        if (batch.mesh == &mesh && batch.material == material && batch.receivesShadows == receivesShadows) return batch;
    }
    return batches.emplace_back(Batch{&mesh, material, receivesShadows});
}

void MeshPass::Draw(const Batch& batch) {
    using enum Attribute::Type;
    using Vertex = Mesh::Vertex;
    Shared<Geometry>& geometry = batch.mesh->Uploaded();
    if (!geometry) {
        geometry = MakeShared<Geometry>(VertexLayout{sizeof(Vertex),
                                                     {{Floats, 3, offsetof(Vertex, position)},
                                                      {Floats, 3, offsetof(Vertex, normal)},
                                                      {Bytes, 4, offsetof(Vertex, color)},
                                                      {Bytes, 2, offsetof(Vertex, joint)}}},
                                        VertexLayout{sizeof(Instance),
                                                     {{Floats, 2, offsetof(Instance, firstJoint)},
                                                      {Bytes, 4, offsetof(Instance, tint)},
                                                      {Bytes, 4, offsetof(Instance, flash)},
                                                      {Floats, 4, offsetof(Instance, lampShares)}}});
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
        Prepare(state, batch.material, batch.receivesShadows, glowInAlpha);
        Draw(batch);
    }
}

void MeshPass::Prepare(LitState& state, const Material* material, bool receivesShadows, bool glowInAlpha) const {
    const bool wantsShadows = receivesShadows && !m_Casters.empty();
    if (!state.shader || state.shadows != wantsShadows) state.shader = &UseLitShader(wantsShadows, glowInAlpha);
    state.shadows = wantsShadows;
    ApplyMaterial(*state.shader, material);
}

Shader& MeshPass::UseLitShader(bool shadows, bool glowInAlpha) const {
    Resources& resources = PerRun<Resources>();
    Shader& shader =
        Shader::Use(fmt::format("Standard{}{}", shadows ? " SHADOWS" : "", m_Lighting.HasLamps() ? " LAMPS" : ""));
    m_Lighting.Apply(shader);
    shader.Set("uViewProjection", m_View.viewProjection);
    shader.Set("uGlowInAlpha", glowInAlpha ? 1.0f : 0.0f);
    shader.Set("uJoints", *resources.joints, kJointUnit);
    if (shadows) shader.Set("uShadowMap", *resources.shadowMap, kShadowUnit);
    return shader;
}

}  // namespace Engine
