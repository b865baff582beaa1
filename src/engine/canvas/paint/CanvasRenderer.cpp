#include "engine/canvas/paint/CanvasRenderer.h"

#include <algorithm>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/graphics/Shadow.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/Shader.h"

namespace Engine {

namespace {

/// By mode, without and with an effect. Each is as small as can be, since a software driver runs every branch.
constexpr std::string_view kShaders[][2] = {
    {"Canvas SHAPE", "Canvas SHAPE EFFECT"},
    {"Canvas PICTURE", "Canvas PICTURE EFFECT"},
    {"Canvas GLYPH", "Canvas GLYPH EFFECT"},
    {"Canvas GLYPH FIELD", "Canvas GLYPH FIELD EFFECT"},
};

/// Draws a text's field into depth alone. An effect leaves alpha as it is.
constexpr std::string_view kMarkShader = "Canvas GLYPH FIELD MARK";

VertexLayout PainterLayout() {
    using Vertex = Painter::Vertex;
    using enum Attribute::Type;
    return {sizeof(Vertex),
            {{Floats, 2, offsetof(Vertex, position)},
             {Floats, 2, offsetof(Vertex, uv)},
             {Floats, 4, offsetof(Vertex, form)},
             {Bytes, 4, offsetof(Vertex, color)},
             {Bytes, 4, offsetof(Vertex, outlineColor)},
             {Floats, 1, offsetof(Vertex, depth)}}};
}

PaintEffect EffectOf(const Material& material, const Box2& pixels) {
    PaintEffect effect{.grey = material.GetFloat("_Grey"), .glow = material.GetFloat("_Glow")};
    if (const float location = material.GetFloat("_ShineLocation"); location > 0 && location < 1) {
        // At both ends of its way the band lies just outside the graphic.
        const Vec2 slant(1, 0.5f);
        effect.shineReach = material.GetFloat("_ShineWidth", 0.15f) * glm::dot(pixels.Size(), slant);
        effect.shineAt = Math::Lerp(glm::dot(pixels.min, slant) - effect.shineReach,
                                    glm::dot(pixels.max, slant) + effect.shineReach, location);
    }
    return effect;
}

/// The window's depth over a frame.
struct SharedDepth {
    bool isOpen = false;
    /// States painted so far, by all canvases.
    uint32_t states = 0;
    bool isCleared = false;
};

}  // namespace

void CanvasRenderer::BeginFrame() {
    PerRun<SharedDepth>() = {.isOpen = true};
}

void CanvasRenderer::EndFrame() {
    PerRun<SharedDepth>() = {};
}

CanvasRenderer::CanvasRenderer() : m_Geometry(PainterLayout()) {}

CanvasRenderer& CanvasRenderer::Get() {
    return PerRun<CanvasRenderer>();
}

void CanvasRenderer::Draw(const std::vector<PlacedGraphic>& graphics, Vec2 surface) {
    // A software driver draws what came before while the canvas is painted, where it would wait for the whole frame.
    if (!graphics.empty()) Gpu::Flush();
    Paint(graphics);
    Submit(surface);
}

void CanvasRenderer::Paint(const std::vector<PlacedGraphic>& graphics) {
    const bool keepsDepth = Gpu::HasDepth();
    SharedDepth& shared = PerRun<SharedDepth>();
    const bool sharesDepth = keepsDepth && shared.isOpen;
    m_Painter.Clear(keepsDepth, sharesDepth ? shared.states : 0);
    for (const PlacedGraphic& placed : graphics) {
        if (placed.alpha > 0 && !placed.clip.IsEmpty()) Faults::Guard(placed.graphic, [&] { Paint(placed); });
    }
    Gather();
    if (sharesDepth) shared.states = m_Painter.StateCount();
}

void CanvasRenderer::Submit(Vec2 surface) {
    if (m_Painter.Batches().empty()) return;
    m_Geometry.SetVertices(m_Vertices);
    m_Geometry.SetIndices(m_Indices);
    Send(surface);
}

void CanvasRenderer::Paint(const PlacedGraphic& placed) {
    const Graphic& graphic = *placed.graphic;
    Painter::State state{.projection = placed.projection, .clip = placed.clip, .restScale = placed.restScale};

    if (const Ref<Shadow> shadow = graphic.GetComponent<Shadow>(); shadow && shadow->IsEnabled()) {
        Painter::State below = state;
        below.tint = shadow->GetColor().WithAlpha(shadow->GetColor().a * placed.alpha);
        below.silhouette = true;
        below.offset = shadow->Offset();
        m_Painter.SetState(below);
        graphic.Paint(m_Painter);
    }

    state.tint = (Color::White() * graphic.Brightness()).WithAlpha(placed.alpha);
    if (const auto& material = graphic.GetMaterial()) {
        state.effect = EffectOf(*material, placed.projection.Cover(graphic.Rect().LocalBox()));
    }
    m_Painter.SetState(state);
    graphic.Paint(m_Painter);
}

void CanvasRenderer::Gather() {
    m_Vertices.clear();
    m_Indices.clear();
    for (const Painter::Batch& batch : m_Painter.Batches()) {
        const auto first = static_cast<uint32_t>(m_Vertices.size());
        m_Vertices.insert(m_Vertices.end(), batch.vertices.begin(), batch.vertices.end());
        for (const uint32_t index : batch.indices) m_Indices.push_back(first + index);
    }
    // After them, the triangles of the texts' fields that may be opaque, from the last to the first, to be marked in
    // depth nearest first.
    m_Marks = m_Indices.size();
    m_MarkCounts.clear();
    if (m_Painter.KeepsInkBeforeBorders()) {
        // Copied from within, which must not move.
        m_Indices.reserve(m_Indices.size() * 2);
        size_t first = 0;
        for (const Painter::Batch& batch : m_Painter.Batches()) {
            const size_t marks = m_Indices.size();
            if (batch.mode == Painter::Mode::Field) {
                for (size_t end = batch.indices.size(); end > 0; end -= 3) {
                    if (batch.vertices[batch.indices[end - 1]].color.a < 255) continue;
                    const auto triangle = m_Indices.begin() + std::ptrdiff_t(first + end);
                    m_Indices.insert(m_Indices.end(), triangle - 3, triangle);
                }
            }
            m_MarkCounts.push_back(m_Indices.size() - marks);
            first += batch.indices.size();
        }
    }
}

void CanvasRenderer::Send(Vec2 surface) {
    // Order alone puts each graphic over those before it. Where the target keeps depth, it keeps a glyph's ink before
    // the borders of the glyphs after it in its text; and the opaque parts of texts drawn whole are marked in it
    // first, so that what lies below them is passed over.
    const bool keepsDepth = m_Painter.KeepsInkBeforeBorders();
    const auto usesDepth = [](const Painter::Batch& batch) {
        return batch.mode == Painter::Mode::Glyph || batch.mode == Painter::Mode::Field;
    };
    if (keepsDepth && std::ranges::any_of(m_Painter.Batches(), usesDepth)) {
        // A software driver pays a fill of every pixel for each clear.
        SharedDepth& shared = PerRun<SharedDepth>();
        if (!shared.isOpen || !shared.isCleared) Gpu::ClearDepth();
        shared.isCleared = shared.isOpen;
    }
    size_t first = 0, marks = m_Marks, index = 0;
    for (const Painter::Batch& batch : m_Painter.Batches()) {
        const PaintEffect& effect = batch.effect;
        const auto use = [&](std::string_view name) -> Shader& {
            Shader& shader = Shader::Use(name);
            shader.Set("uSurface", surface);
            shader.Set("uEffect", Vec4(effect.grey, effect.glow, effect.shineAt, effect.shineReach));
            if (batch.texture) shader.Set("uTexture", *batch.texture);
            return shader;
        };
        const size_t markCount = keepsDepth ? m_MarkCounts[index++] : 0;
        const bool marked = markCount > 0;
        if (marked) {
            Gpu::SetState(Blend::Premultiplied, Depth::TestAndWrite);
            Gpu::SetColorWrites(false);
            use(kMarkShader);
            m_Geometry.DrawTriangles(marks, markCount);
            marks += markCount;
            Gpu::SetColorWrites(true);
        }

        const bool glyphs = batch.mode == Painter::Mode::Glyph;
        Gpu::SetState(Blend::Premultiplied, marked                 ? Depth::Test
                                            : glyphs && keepsDepth ? Depth::TestAndWrite
                                                                   : Depth::Ignore);
        Shader& shader = use(kShaders[static_cast<int>(batch.mode)][effect != PaintEffect()]);
        // Half a step: the window's depth runs from 0 to 1, and the painter's from -1 to 1.
        if (glyphs) shader.Set("uInkLift", Painter::kDepthStep / 4);
        m_Geometry.DrawTriangles(first, batch.indices.size());
        first += batch.indices.size();
    }
}

}  // namespace Engine
