#pragma once

#include "engine/core/Assets.h"
#include "engine/math/Bounds.h"
#include "engine/render/gl/Bitmap.h"

namespace Engine {

class Geometry;

/// Coloured triangles, clockwise when seen from outside. As content it is {"parts": ...}; see docs/drawing.md.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        /// The alpha is how much it glows.
        PackedColor color{255, 255, 255, 0};
        /// 0 follows the object itself.
        uint8_t joint = 0;
        /// From 1: the colour in the material's texture that multiplies its own.
        uint8_t swatch = 0;
    };

    /// A mesh, and where it stands in a merged one.
    struct Piece {
        Asset<Mesh> mesh;
        Mat4 matrix{1};
    };

    Mesh() = default;
    Mesh(List<Vertex> vertices, List<uint32_t> indices);

    /// One mesh with the triangles of all. It remembers its pieces, so that drawing can skip those out of view.
    static Asset<Mesh> Merge(const List<Piece>& pieces);

    void Read(const Reader& reader);

    /// A white, flat mesh that faces up, such as a field of view.
    static Asset<Mesh> FromTriangles(const List<Vec3>& points, const List<int>& indices);

    /// Adds a moved copy of another's triangles. Not for a mesh that has been drawn.
    void Append(const Mesh& other, const Mat4& matrix);

    const List<Vertex>& Vertices() const { return m_Vertices; }
    const List<uint32_t>& Indices() const { return m_Indices; }
    int TriangleCount() const { return m_Indices.Count() / 3; }
    const Bounds& LocalBounds() const { return m_Bounds; }

    /// Empty unless it was merged.
    const List<Piece>& Pieces() const { return m_Pieces; }

    /// Tells meshes apart over a run, in which a freed mesh's address may be given to the next. It changes as the
    /// mesh does.
    uint64_t Serial() const { return m_Serial; }

    /// The slot in which drawing keeps its copy.
    Shared<Geometry>& Uploaded() const { return m_Uploaded; }

private:
    static uint64_t NextSerial();

    List<Vertex> m_Vertices;
    List<uint32_t> m_Indices;
    Bounds m_Bounds;
    List<Piece> m_Pieces;
    uint64_t m_Serial = NextSerial();
    mutable Shared<Geometry> m_Uploaded;
};

}  // namespace Engine
