/*
 * Builds the entries of a "parts" value into one mesh. BuildAll reads and checks an entry, Paint
 * turns, colours and binds its geometry once, and PlacesOf lists the transforms at which that
 * painted mesh is appended.
 */
#include "engine/render/mesh/Part.h"

namespace Engine {
namespace {

void Check(const Part& part, const Reader& reader) {
    // Later steps divide by size and by the number of sides, so this must run before Paint.
    if (glm::any(glm::lessThanEqual(part.size, Vec3()))) reader.Member("size").Fail("must be above zero");
    if (part.sides < 3) reader.Member("sides").Fail("must be at least 3");
}

/// Turned and painted, but still at the origin.
Mesh Paint(const Part& part, int joint) {
    Mesh turned;
    turned.Append(part.Build(), Math::Compose({}, part.rotation, Vec3(1)));
    // The height is measured after turning, so the shade follows the part as it stands and not its
    // own axis.
    const float top = turned.LocalBounds().Max().y, foot = turned.LocalBounds().Min().y;

    List<Mesh::Vertex> vertices = turned.Vertices();
    for (Mesh::Vertex& vertex : vertices) {
        // The blend is 0 at the top and 1 at the foot: with shade 0.14 and no glow the foot keeps
        // 0.86 of its colour. Full glow cancels the shade.
        const float shade = part.shade * (1 - part.glow) * Math::InverseLerp(top, foot, vertex.position.y);
        vertex.color = PackedColor::From((part.color * part.tone * (1 - shade)).WithAlpha(part.glow));
        vertex.joint = uint8_t(joint);
        vertex.swatch = part.swatch;
    }
    return {std::move(vertices), turned.Indices()};
}

List<Mat4> PlacesOf(const Part& part) {
    List<Mat4> places;
    const Vec3i count = part.repeat;
    for (int i = 0; i < count.x * count.y * count.z; ++i) {
        // Counts along x first, then y, then z: with repeat 2, 3, 1 the copy i = 3 lands in cell
        // 1, 1, 0.
        const Vec3 cell(i % count.x, i / count.x % count.y, i / (count.x * count.y));
        for (int turn = 0; turn < part.around; ++turn) {
            const Quat yaw = Math::FromYaw(360.0f * float(turn) / float(part.around));
            // The yaw acts on the offset and on the part itself, so copies circle the y axis and
            // turn with it. With around = 4 they stand at 0, 90, 180 and 270 degrees.
            places.push_back(Math::Compose(yaw * (part.position + cell * part.step), yaw, Vec3(1)));
            if (part.mirror) places.push_back(Part::MirrorAcrossX() * places.back());
        }
    }
    return places;
}

}  // namespace

void Part::Describe(Fields<Part>& fields) {
    fields.Base<Primitive>();
    fields.Add("position", &Part::position);
    fields.Add("rotation", &Part::rotation);
    fields.Add("color", &Part::color);
    fields.Add("tone", &Part::tone);
    fields.Add("shade", &Part::shade);
    fields.Add("glow", &Part::glow);
    fields.Add("swatch", &Part::swatch);
    fields.Add("repeat", &Part::repeat);
    fields.Add("step", &Part::step);
    fields.Add("around", &Part::around);
    fields.Add("mirror", &Part::mirror);
}

Mesh Part::BuildAll(const Reader& parts, int joint) {
    const Json& value = parts.Value();
    if (!value.IsNull() && !value.IsArray() && !value.IsObject()) parts.Fail("must be a list or an object");

    Mesh mesh;
    for (int i = 0; i < value.Count(); ++i) {
        const Reader entry = parts.Item(i);
        if (entry.Value().IsNull()) continue;
        const Part part = entry.As<Part>();
        Check(part, entry);
        const Mesh painted = Paint(part, joint);
        for (const Mat4& place : PlacesOf(part)) mesh.Append(painted, place);
    }
    return mesh;
}

}  // namespace Engine
