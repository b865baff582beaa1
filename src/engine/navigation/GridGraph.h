#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// What a graph has nearest to a position.
struct NearestNode {
    /// The point of the node's square that is closest to the position, at the height of its ground.
    Vec3 point;
    bool isWalkable = false;
};

/// A level grid of square nodes. A node is walkable when it has ground under it, and room above.
class GridGraph {
public:
    static void Describe(Fields<GridGraph>& fields);

    const std::string& Name() const { return m_Name; }
    const Vec3& Center() const { return m_Center; }
    int Width() const { return m_Width; }
    int Depth() const { return m_Depth; }
    float NodeSize() const { return m_NodeSize; }

    // These empty the graph until the next scan.
    void SetCenter(const Vec3& center);

    /// In nodes along x and z.
    void SetDimensions(int width, int depth, float nodeSize);

    /// Rebuilds every node from the solid colliders as they stand now.
    void Scan();
    bool IsScanned() const { return !m_Nodes.empty(); }

    /// Walkable or not. Before a scan, the position itself, as not walkable.
    NearestNode Nearest(const Vec3& position) const;

    /// The middle of the walkable node nearest to `position` among those that can be walked to from `from`; none
    /// when `position` is on one of them already, before a scan, and where nothing is walkable.
    std::optional<Vec3> WayBack(const Vec3& from, const Vec3& position) const;

    /// The corners of a short way, without its start. It ends at `to`, or else at the nearest point that can be
    /// reached. Where nothing is walkable it leads straight to `to`.
    List<Vec3> FindPath(const Vec3& from, const Vec3& to) const;

private:
    struct Node {
        float height = 0;

        /// Nodes that can reach one another have the same number; 0 is not walkable.
        int region = 0;
    };

    int IndexOf(Vec2i cell) const { return cell.y * m_Width + cell.x; }
    Vec2i CellOf(int index) const { return {index % m_Width, index / m_Width}; }

    /// In nodes from the grid's lowest corner.
    Vec2 ToGrid(const Vec3& position) const;
    Vec2i CellAt(const Vec3& position) const;
    Vec3 CenterOf(Vec2i cell) const;
    Vec3 ClosestPoint(Vec2i cell, const Vec3& position) const;
    int RegionOf(Vec2i cell) const;

    void ScanNode(Vec2i cell);
    void NumberRegions();

    /// The nearest node of a region; with none given, of any.
    std::optional<Vec2i> NearestWalkable(const Vec3& position, std::optional<int> region) const;

    /// A*. The nodes from `start` to `goal`, which must be of one region.
    List<Vec2i> Search(Vec2i start, Vec2i goal) const;
    bool IsClear(const Vec3& from, const Vec3& to) const;

    std::string m_Name;
    Vec3 m_Center;
    int m_Width = 1;
    int m_Depth = 1;
    float m_NodeSize = 1;

    LayerMask m_GroundMask;

    /// Ground counts from this far below the centre to this far above it.
    float m_GroundRange = 2;
    LayerMask m_ObstacleMask;

    /// The capsule that must fit on a node.
    float m_ClearanceRadius = 0.6f;
    float m_ClearanceHeight = 2;

    List<Node> m_Nodes;
};

}  // namespace Engine
