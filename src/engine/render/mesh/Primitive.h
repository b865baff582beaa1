#pragma once

#include "engine/render/mesh/Mesh.h"

namespace Engine {

/// A simple solid around the origin. The round ones turn about y.
struct Primitive {
    enum class Shape { Box, Wedge, Sphere, Dome, Capsule, Cylinder, Cone, Torus };

    static void Describe(Fields<Primitive>& fields);

    /// A bevel's vertices take the normals of the faces beside it: faces stay flat, and edges look round.
    Mesh Build() const;

    Shape shape = Shape::Box;
    Vec3 size{1};

    /// How much is cut off the edges along each axis. A share of the shortest side when absent.
    std::optional<Vec3> bevel;

    /// The size of the top in x and z, as a share of the bottom's.
    Vec2 taper{1};

    /// How far the top of a box is pushed along x and z.
    Vec2 lean;

    int sides = 10;

    /// Gives every triangle its own flat shade, as on a crystal.
    bool faceted = false;

    /// Leaves out the underside, which a camera above never sees.
    bool open = false;
};

}  // namespace Engine
