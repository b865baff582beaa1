/*
 * Scans the ground into a grid of nodes and finds ways across it. Scan has to come first: it
 * probes for the ground and the room at each node, then numbers the connected regions, with 0 for
 * blocked ground. Queries turn positions into cells and compare regions, so FindPath picks a goal
 * the start can reach before Search runs. Search is an A* over the nodes, and FindPath straightens
 * its result with IsClear. Changing the centre or the dimensions drops the nodes.
 */
#include "engine/navigation/GridGraph.h"

#include <queue>

#include "engine/navigation/NearestCell.h"
#include "engine/physics/Physics.h"

namespace Engine {

namespace {

// Regions spread over sides alone. That matches Search, whose diagonal steps need both side cells
// walkable and so link nothing new.
const Vec2i kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
const Vec2i kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

/// The region of a walkable node that has no number yet.
constexpr int kUnnumbered = -1;

/// The length of the shortest way over open ground, in nodes.
float GridDistance(Vec2i from, Vec2i to) {
    // Diagonal steps cover the shorter span and straight ones the rest: 3 by 1 nodes is 3.41.
    const Vec2 span = glm::abs(to - from);
    return std::max(span.x, span.y) + 0.41421356f * std::min(span.x, span.y);
}

}  // namespace

void GridGraph::Describe(Fields<GridGraph>& fields) {
    fields.Add("name", &GridGraph::m_Name);
    fields.Add("center", &GridGraph::m_Center);
    fields.Add("width", &GridGraph::m_Width);
    fields.Add("depth", &GridGraph::m_Depth);
    fields.Add("nodeSize", &GridGraph::m_NodeSize);
    fields.Add("groundMask", &GridGraph::m_GroundMask);
    fields.Add("groundRange", &GridGraph::m_GroundRange);
    fields.Add("obstacleMask", &GridGraph::m_ObstacleMask);
    fields.Add("clearanceRadius", &GridGraph::m_ClearanceRadius);
    fields.Add("clearanceHeight", &GridGraph::m_ClearanceHeight);
}

void GridGraph::SetCenter(const Vec3& center) {
    m_Center = center;
    m_Nodes.clear();
}

void GridGraph::SetDimensions(int width, int depth, float nodeSize) {
    m_Width = width;
    m_Depth = depth;
    m_NodeSize = nodeSize;
    m_Nodes.clear();
}

Vec2 GridGraph::ToGrid(const Vec3& position) const {
    // Cell i covers i to i + 1. With a width of 10 and nodes of 2, a point 3 right of the centre
    // is at 6.5, in cell 6.
    return Vec2(position.x - m_Center.x, position.z - m_Center.z) / m_NodeSize + Vec2(m_Width, m_Depth) / 2.0f;
}

Vec2i GridGraph::CellAt(const Vec3& position) const {
    const Vec2 grid = ToGrid(position);
    return {Math::Clamp(Math::FloorToInt(grid.x), 0, m_Width - 1),
            Math::Clamp(Math::FloorToInt(grid.y), 0, m_Depth - 1)};
}

Vec3 GridGraph::CenterOf(Vec2i cell) const {
    const Vec2 offset = (Vec2(cell) + 0.5f - Vec2(m_Width, m_Depth) / 2.0f) * m_NodeSize;
    return {m_Center.x + offset.x, m_Nodes[IndexOf(cell)].height, m_Center.z + offset.y};
}

Vec3 GridGraph::ClosestPoint(Vec2i cell, const Vec3& position) const {
    const Vec3 reach = Math::Flat(Vec3(m_NodeSize / 2));
    return glm::clamp(position, CenterOf(cell) - reach, CenterOf(cell) + reach);
}

int GridGraph::RegionOf(Vec2i cell) const {
    // Cells outside the grid count as blocked, so callers may step over its edge without a check
    // of their own.
    return cell.x >= 0 && cell.x < m_Width && cell.y >= 0 && cell.y < m_Depth ? m_Nodes[IndexOf(cell)].region : 0;
}

void GridGraph::Scan() {
    // Nodes start at the graph's own height, because ScanNode centres its ray on the height stored
    // there.
    m_Nodes.assign(m_Width > 0 && m_Depth > 0 && m_NodeSize > 0 ? m_Width * m_Depth : 0, {m_Center.y});
    for (int i = 0; i < m_Nodes.Count(); ++i) ScanNode(CellOf(i));
    NumberRegions();
}

void GridGraph::ScanNode(Vec2i cell) {
    const Vec3 above = CenterOf(cell) + Math::kUp * m_GroundRange;
    const RaycastHit ground = Physics::Raycast(above, -Math::kUp, 2 * m_GroundRange, m_GroundMask, Triggers::Skip);
    if (!ground) return;

    // A height of 2 and a radius of 0.5 give a centre 1 above the ground and a core of 0.5. A
    // radius above half the height leaves a core of 0.
    const Solid clearance{.center = ground.point + Math::kUp * (m_ClearanceHeight / 2),
                          .core = Math::kUp * std::max(m_ClearanceHeight / 2 - m_ClearanceRadius, 0.0f),
                          .radius = m_ClearanceRadius};
    const bool hasRoom = Physics::Overlap(clearance, m_ObstacleMask, Triggers::Skip).empty();
    m_Nodes[IndexOf(cell)] = {ground.point.y, hasRoom ? kUnnumbered : 0};
}

void GridGraph::NumberRegions() {
    for (int i = 0, region = 0; i < m_Nodes.Count(); ++i) {
        if (m_Nodes[i].region != kUnnumbered) continue;
        ++region;
        for (List<Vec2i> open = {CellOf(i)}; !open.empty();) {
            const Vec2i cell = open.back();
            open.pop_back();
            // A cell can be on the stack several times; this skips it once numbered, along with
            // blocked cells and those off the grid.
            if (RegionOf(cell) != kUnnumbered) continue;
            m_Nodes[IndexOf(cell)].region = region;
            for (const Vec2i& side : kSides) open.push_back(cell + side);
        }
    }
}

NearestNode GridGraph::Nearest(const Vec3& position) const {
    if (!IsScanned()) return {position};
    const Vec2i cell = CellAt(position);
    return {ClosestPoint(cell, position), RegionOf(cell) != 0};
}

std::optional<Vec2i> GridGraph::NearestWalkable(const Vec3& position, std::optional<int> region) const {
    const auto fits = [&](int number) { return region ? number == *region : number != 0; };
    if (!IsScanned()) return {};
    if (fits(RegionOf(CellAt(position)))) return CellAt(position);
    // Taking off half a node puts the cell centres on whole numbers.
    return NearestCell({m_Width, m_Depth}, CellAt(position), ToGrid(position) - 0.5f,
                       [&](Vec2i cell) { return fits(m_Nodes[IndexOf(cell)].region); });
}

std::optional<Vec3> GridGraph::WayBack(const Vec3& from, const Vec3& position) const {
    const std::optional<Vec2i> start = NearestWalkable(from, {});
    if (!start || RegionOf(CellAt(position)) == RegionOf(*start)) return {};
    return CenterOf(*NearestWalkable(position, RegionOf(*start)));
}

List<Vec3> GridGraph::FindPath(const Vec3& from, const Vec3& to) const {
    const std::optional<Vec2i> start = NearestWalkable(from, {});
    if (!start) return {to};
    // Stays in the region of the start, as Search needs. At worst the goal is the start itself.
    const Vec2i goal = NearestWalkable(to, RegionOf(*start)).value_or(*start);
    const Vec3 end = ClosestPoint(goal, to);
    if (IsClear(from, end)) return {end};

    List<Vec3> stops;
    for (const Vec2i& cell : Search(*start, goal)) stops.push_back(CenterOf(cell));
    stops.back() = end;

    // Keeps only the stops that cannot be cut out. The first would only lead back to the middle of the own node.
    List<Vec3> corners;
    for (int i = 1; i + 1 < stops.Count(); ++i) {
        if (!IsClear(corners.empty() ? from : corners.back(), stops[i + 1])) corners.push_back(stops[i]);
    }
    corners.push_back(end);
    return corners;
}

List<Vec2i> GridGraph::Search(Vec2i start, Vec2i goal) const {
    struct Visit {
        float cost = std::numeric_limits<float>::max();
        int cameFrom = -1;
        bool isClosed = false;
    };
    using Candidate = std::pair<float, int>;

    List<Visit> visits(m_Nodes.size());
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    visits[IndexOf(start)].cost = 0;
    open.emplace(0, IndexOf(start));
    // Start and goal must share a region: the loop ends on reaching the goal and does not test for
    // an empty queue.
    while (open.top().second != IndexOf(goal)) {
        const int index = open.top().second;
        open.pop();
        // A cheaper way adds a second entry and leaves the old one in the queue; the outdated one
        // is dropped here.
        if (std::exchange(visits[index].isClosed, true)) continue;

        const Vec2i cell = CellOf(index);
        for (const Vec2i& step : kNeighbours) {
            const Vec2i next = cell + step;
            // A diagonal step may not cut a corner.
            if (!RegionOf(next) || !RegionOf({next.x, cell.y}) || !RegionOf({cell.x, next.y})) continue;
            const float cost = visits[index].cost + GridDistance(cell, next);
            Visit& visit = visits[IndexOf(next)];
            if (visit.isClosed || cost >= visit.cost) continue;
            visit = {cost, index};
            open.emplace(cost + GridDistance(next, goal), IndexOf(next));
        }
    }

    List<Vec2i> cells;
    // The start keeps its -1, which ends the walk back.
    for (int index = IndexOf(goal); index >= 0; index = visits[index].cameFrom) cells.push_back(CellOf(index));
    std::ranges::reverse(cells);
    return cells;
}

bool GridGraph::IsClear(const Vec3& from, const Vec3& to) const {
    // The line is given some width, so that it never shaves a corner. Its ends are left out: they may hug a wall.
    constexpr float kHalfWidth = 0.25f;
    const Vec2 start = ToGrid(from);
    const Vec2 way = ToGrid(to) - start;
    // One sample for each half node: a length of 3 gives 6, of which 1 to 5 are tested. Half a
    // node or less tests nothing.
    const int samples = Math::CeilToInt(glm::length(way) / (2 * kHalfWidth));
    for (int i = 1; i < samples; ++i) {
        const Vec2 point = start + way * (float(i) / float(samples));
        // The square around the sample is narrower than a node, so its four corners name every
        // cell it touches.
        const Vec2i low = glm::floor(point - kHalfWidth);
        const Vec2i high = glm::floor(point + kHalfWidth);
        if (!RegionOf(low) || !RegionOf(high) || !RegionOf({low.x, high.y}) || !RegionOf({high.x, low.y})) return false;
    }
    return true;
}

}  // namespace Engine
