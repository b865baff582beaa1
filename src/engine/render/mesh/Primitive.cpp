/*
 * Builds the triangles of a primitive. Build settles the bevel, then boxes and wedges go through
 * AddBox, which joins points drawn in from eight corners, while the round shapes get an outline
 * from OutlineOf that AddTurned sweeps about y. Both paths add vertices to a Surface first and
 * then refer to them by index. They may emit collapsed or wrongly wound triangles freely, since
 * Surface drops or turns those, and Finish leaves out vertices that no triangle uses.
 */
#include "engine/render/mesh/Primitive.h"

namespace Engine {
namespace {

using Shape = Primitive::Shape;

constexpr float kDefaultBevelShare = 0.16f;
constexpr float kTurn = 2 * Math::kPi;

/// Gathers triangles. It drops those without area, and turns the others to face the way their normals do.
class Surface {
public:
    uint32_t AddVertex(const Vec3& position, const Vec3& normal) {
        m_Vertices.push_back({position, Math::Normalized(normal)});
        return uint32_t(m_Vertices.size() - 1);
    }

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 facing = Facing(a, b, c);
        // The cross product is twice the area in length, so this drops triangles whose doubled
        // area is below 1e-7. Poles and zero bevels rely on it.
        if (Math::SqrLength(facing) < 1e-14f) return;
        // The summed normals decide the winding, so callers must give normals that point outwards
        // but need not order the corners.
        if (glm::dot(facing, m_Vertices[a].normal + m_Vertices[b].normal + m_Vertices[c].normal) < 0) std::swap(b, c);
        m_Indices.Append({a, b, c});
    }

    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }

    /// Keeps only the vertices in use; when faceted, one for each corner of each triangle.
    Mesh Finish(bool faceted) const {
        List<Mesh::Vertex> vertices;
        List<uint32_t> indices;
        // Maps an old vertex to its new place, with -1 for one not yet copied. When faceted, a
        // fresh copy is made at each use, so neighbouring triangles can carry different normals.
        List<int> newIndex(m_Vertices.size(), -1);
        for (int i = 0; i < m_Indices.Count(); ++i) {
            int& index = newIndex[m_Indices[i]];
            if (index < 0 || faceted) {
                index = vertices.Count();
                vertices.push_back(m_Vertices[m_Indices[i]]);
            }
            // Indices come in threes, so this finds the first corner of the current triangle: i =
            // 4 gives 3.
            const uint32_t* corners = &m_Indices[i - i % 3];
            if (faceted) vertices.back().normal = glm::normalize(Facing(corners[0], corners[1], corners[2]));
            indices.push_back(index);
        }
        return {std::move(vertices), std::move(indices)};
    }

private:
    Vec3 Facing(uint32_t a, uint32_t b, uint32_t c) const {
        return glm::cross(m_Vertices[b].position - m_Vertices[a].position,
                          m_Vertices[c].position - m_Vertices[a].position);
    }

    List<Mesh::Vertex> m_Vertices;
    List<uint32_t> m_Indices;
};

/// Bit n of a corner's number tells whether it lies on the high side of axis n.
using Corners = std::array<Vec3, 8>;
// The bit of axis 1, which is y.
constexpr int kTop = 2;

Corners CornersOf(const Primitive& box, const Vec3& bevel) {
    const Vec2 bottom(box.size.x, box.size.z);
    Vec2 top = bottom * box.taper;
    if (box.shape == Shape::Wedge) top.y = 0;
    // The top must keep room for its bevels.
    top = glm::max(top, glm::min(bottom, Vec2(bevel.x, bevel.z) * 2.0f + 1e-3f));
    // Shifting a wedge's top by half the difference in depth keeps its low z side upright when
    // lean is zero. With depth 2 and a top of 0.1 the shift is -0.95, so the top spans -1 to -0.9
    // above a bottom from -1 to 1.
    const Vec2 lean = box.shape == Shape::Wedge ? box.lean - Vec2(0, bottom.y - top.y) / 2.0f : box.lean;

    Corners corners;
    for (int i = 0; i < 8; ++i) {
        const Vec2 side(i & 1 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        const Vec2 flat = i & kTop ? side * top + lean : side * bottom;
        corners[i] = {flat.x, box.size.y * (i & kTop ? 0.5f : -0.5f), flat.y};
    }
    return corners;
}

/// The corner of the face across an axis, drawn in by the bevel.
void AddFaceCorner(Surface& surface, const Corners& corners, int corner, int axis, const Vec3& bevel) {
    // Flipping one bit of a corner's number gives its neighbour along that axis: corner 5 with bit
    // 1 flipped is corner 7.
    Vec3 position = corners[corner];
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (const int along : {u, v}) {
        const Vec3 edge = corners[corner ^ 1 << along] - corners[corner];
        // Stopping at half the edge keeps the points from its two ends from crossing when the
        // bevel is large.
        position += Math::Normalized(edge) * std::min(bevel[along], glm::length(edge) / 2);
    }
    // The diagonals of the face still give a normal when one of its sides has almost no length, as
    // at the top of a wedge.
    const Vec3 normal = glm::cross(corners[corner ^ 1 << u ^ 1 << v] - corners[corner],
                                   corners[corner ^ 1 << u] - corners[corner ^ 1 << v]);
    // The neighbour across the axis lies behind the face, so a normal that leans towards it must
    // be reversed. The factor lengthens the product for small faces, and AddVertex then brings it
    // to unit length.
    const bool pointsInward = glm::dot(normal, corners[corner ^ 1 << axis] - corners[corner]) > 0;
    surface.AddVertex(position, (pointsInward ? -1e4f : 1e4f) * normal);
}

void AddBox(Surface& surface, const Primitive& box, const Vec3& bevel) {
    const Corners corners = CornersOf(box, bevel);
    // Three vertices for each corner, one per adjoining face. The order must match the numbering
    // in `at`: corner 5 on axis 2 is vertex 17.
    for (int i = 0; i < 24; ++i) AddFaceCorner(surface, corners, i / 3, i % 3, bevel);

    const auto at = [](int corner, int axis) { return uint32_t(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        const bool hidden = box.open && !(corner & kTop);
        // Closes the bevelled corner between its three faces. Without a bevel the points coincide
        // and the triangle is dropped.
        if (!hidden) surface.AddTriangle(at(corner, 0), at(corner, 1), at(corner, 2));

        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const int next = corner | 1 << axis;
            // Setting the bit changes nothing at the high end, so an edge is bridged once, from
            // its low end. Upright edges stay on an open box because its sides still need them.
            if (next != corner && (axis == 1 || !hidden)) {
                surface.AddQuad(at(corner, u), at(corner, v), at(next, v), at(next, u));
            }
            // The corner that is low on both other axes stands for the whole face, so the face is
            // added once. On an open box this skips the underside alone.
            if (!(corner & (1 << u | 1 << v)) && (axis != 1 || !hidden)) {
                surface.AddQuad(at(corner, axis), at(corner | 1 << u, axis), at(corner | 1 << u | 1 << v, axis),
                                at(corner | 1 << v, axis));
            }
        }
    }
}

/// A point of the outline that is turned about y: x is the radius, and y the height.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};
using Outline = List<OutlinePoint>;

/// Angles are in turns, from the outward direction upwards.
void AddArc(Outline& outline, const Vec2& centre, const Vec2& radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = Math::Lerp(from, to, float(i) / float(steps)) * kTurn;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        // An ellipse's normal is the direction divided by the radii. Multiplying by the opposite
        // radius gives the same direction without dividing by a radius that may be zero.
        outline.push_back({centre + direction * radii, direction * Vec2(radii.y, radii.x)});
    }
}

// Runs from the foot to the head. The bevel is the band between a cap's rim, which is drawn in,
// and the wall's end, which is moved along the slope; their differing normals make it look round.
Outline CylinderOutline(const Vec2& half, float topRadius, const Vec2& bevel, bool open) {
    const Vec2 foot(half.x, -half.y), head(topRadius, half.y), up(0, 1);
    const Vec2 slope = Math::Normalized(head - foot);
    const Vec2 outward(slope.y, -slope.x);
    const Vec2 rise = slope * std::min(bevel.y, half.y);

    Outline outline;
    if (!open) outline.Append({{{0, foot.y}, -up}, {{std::max(foot.x - bevel.x, 0.0f), foot.y}, -up}});
    outline.push_back({open ? foot : foot + rise, outward});
    // A pointed top has no cap and no bevel, so the wall runs straight to the tip.
    if (topRadius <= 0) {
        outline.push_back({head, outward});
    } else {
        outline.Append({{head - rise, outward}, {{std::max(head.x - bevel.x, 0.0f), head.y}, up}, {{0, head.y}, up}});
    }
    return outline;
}

Outline OutlineOf(const Primitive& solid, const Vec2& bevel) {
    const Vec2 half = Vec2(solid.size) / 2.0f;
    // Steps in a quarter circle: 10 sides give 3.
    const int quarter = std::max((solid.sides + 2) / 4, 1);
    Outline outline;
    switch (solid.shape) {
        // Rounded down to an even number so that one ring lies on the equator: 10 sides give 6
        // steps, and 8 give 4.
        case Shape::Sphere: AddArc(outline, {}, half, -0.25f, 0.25f, std::max(solid.sides / 2 + 1, 2) / 2 * 2); break;
        case Shape::Dome:
            // The base rim and the start of the arc share a place but not a normal, which leaves a
            // hard edge there.
            if (!solid.open) outline = {{{0, -half.y}, {0, -1}}, {{half.x, -half.y}, {0, -1}}};
            AddArc(outline, {0, -half.y}, {half.x, solid.size.y}, 0, 0.25f, quarter);
            break;
        case Shape::Capsule: {
            // A capsule lower than it is wide gets flattened caps that meet in the middle.
            // Otherwise the gap between the two arcs becomes the wall.
            const Vec2 cap(half.x, std::min(half.x, half.y));
            AddArc(outline, {0, cap.y - half.y}, cap, -0.25f, 0, std::max(quarter - 1, 2));
            AddArc(outline, {0, half.y - cap.y}, cap, 0, 0.25f, std::max(quarter - 1, 2));
            break;
        }
        // The tube's centre lies one tube radius inside the outer edge, so the ring is size.x
        // wide. The arc makes a full turn and ends where it began, which closes the tube.
        case Shape::Torus: AddArc(outline, {half.x - half.y, 0}, Vec2(half.y), 0.25f, 1.25f, 6); break;
        case Shape::Cone: return CylinderOutline(half, 0, bevel, solid.open);
        default: return CylinderOutline(half, half.x * solid.taper.x, bevel, solid.open);
    }
    return outline;
}

void AddTurned(Surface& surface, const Primitive& solid, const Outline& outline) {
    // Stretches the circle to size.z; normals are divided by the same ratio so that they stay
    // square to the stretched surface.
    const float depth = solid.size.z / solid.size.x;
    const auto sides = uint32_t(solid.sides);
    for (const auto& [position, normal] : outline) {
        for (uint32_t side = 0; side < sides; ++side) {
            // Half a step of yaw turns flat sides, not edges, towards the axes: 4 sides have their
            // corners at 45, 135, 225 and 315 degrees.
            const Vec3 out = Math::DirectionOfYaw(360 * (float(side) + 0.5f) / float(sides));
            surface.AddVertex({out.x * position.x, position.y, out.z * position.x * depth},
                              Vec3(out.x * normal.x, normal.y, out.z * normal.x / depth));
        }
    }
    for (uint32_t ring = 0; ring + 1 < outline.size(); ++ring) {
        for (uint32_t side = 0; side < sides; ++side) {
            // The modulo joins the last side back to the first.
            const uint32_t a = ring * sides + side, b = ring * sides + (side + 1) % sides;
            surface.AddQuad(a, b, b + sides, a + sides);
        }
    }
}

}  // namespace

void Primitive::Describe(Fields<Primitive>& fields) {
    fields.Add("shape", &Primitive::shape);
    fields.Add("size", &Primitive::size);
    fields.Add("bevel", &Primitive::bevel);
    fields.Add("taper", &Primitive::taper);
    fields.Add("lean", &Primitive::lean);
    fields.Add("sides", &Primitive::sides);
    fields.Add("faceted", &Primitive::faceted);
    fields.Add("open", &Primitive::open);
}

Mesh Primitive::Build() const {
    // One width for all axes: a size of 1, 2, 0.5 gives 0.08.
    const Vec3 cut = bevel.value_or(Vec3(std::min({size.x, size.y, size.z}) * kDefaultBevelShare));
    Surface surface;
    if (shape == Shape::Box || shape == Shape::Wedge) {
        AddBox(surface, *this, cut);
    } else {
        AddTurned(surface, *this, OutlineOf(*this, cut));
    }
    return surface.Finish(faceted);
}

}  // namespace Engine
