/*
 * Collects coloured lines for the current run and draws them through one shared geometry. Add
 * keeps lines only while they are visible, Step ages them by game time and drops the expired ones,
 * and Draw leaves the list as it is, so it can serve several views in a frame.
 */
#include "engine/render/DebugLines.h"

#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/Shader.h"

namespace Engine {
namespace {

// One vertex, uploaded as it lies in memory. The attributes in Lines describe this layout, three
// floats and four bytes, and must change along with it.
struct LineEnd {
    Vec3 position;
    PackedColor color;
};

struct Line {
    LineEnd from, to;
    float secondsLeft;
    int frame;
    Depth depth;
};

struct Lines {
    bool visible = false;
    List<Line> lines;
    Geometry geometry{{sizeof(LineEnd),
                       {{Attribute::Type::Floats, 3, offsetof(LineEnd, position)},
                        {Attribute::Type::Bytes, 4, offsetof(LineEnd, color)}}}};
};

}  // namespace

bool DebugLines::IsVisible() {
    return PerRun<Lines>().visible;
}

void DebugLines::SetVisible(bool visible) {
    PerRun<Lines>().visible = visible;
    if (!visible) PerRun<Lines>().lines.clear();
}

void DebugLines::Add(const Vec3& from, const Vec3& to, const Color& color, float seconds, bool depthTest) {
    if (!IsVisible()) return;
    const PackedColor packed = PackedColor::From(color);
    PerRun<Lines>().lines.push_back(
        {{from, packed}, {to, packed}, seconds, Time::FrameCount(), depthTest ? Depth::Test : Depth::Ignore});
}

int DebugLines::Count() {
    return PerRun<Lines>().lines.Count();
}

List<std::pair<Vec3, Vec3>> DebugLines::Segments() {
    List<std::pair<Vec3, Vec3>> segments;
    for (const Line& line : PerRun<Lines>().lines) segments.emplace_back(line.from.position, line.to.position);
    return segments;
}

void DebugLines::Step() {
    List<Line>& lines = PerRun<Lines>().lines;
    for (Line& line : lines) line.secondsLeft -= Time::Delta();
    // A line given 0 seconds is due at once, but its frame number carries it through a Step in the
    // frame that added it; the first Step of a later frame drops it. One given 0.05 at 0.02 a
    // frame goes at its third Step, when -0.01 is left.
    lines.RemoveIf([](const Line& line) { return line.secondsLeft <= 0 && line.frame != Time::FrameCount(); });
}

void DebugLines::Draw(const Mat4& viewProjection) {
    Lines& all = PerRun<Lines>();
    // The depth state holds for a whole draw call, so the lines are split into two batches. Those
    // that ignore depth come second and end up on top.
    for (const Depth depth : {Depth::Test, Depth::Ignore}) {
        std::vector<LineEnd> ends;
        for (const Line& line : all.lines) {
            if (line.depth == depth) ends.insert(ends.end(), {line.from, line.to});
        }
        if (ends.empty()) continue;

        Gpu::SetState(Blend::Matte, depth);
        Shader::Use("DebugLine").Set("uViewProjection", viewProjection);
        all.geometry.SetVertices(ends);
        // The count is of vertices, two for each line.
        all.geometry.DrawLines(ends.size());
    }
}

}  // namespace Engine
