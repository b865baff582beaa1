#include <map>
#include <numeric>

#include "battle/maps/AreaManager.h"
#include "battle/maps/MapSceneAreas.h"
#include "data/modes/BlockMap.h"
#include "engine/core/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Scenes.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

using Data::Block;
using Data::BlockMapCollection;

// The walking grid keeps 0.6 m of room on each side, so it leads walkers through any way at least this wide...
constexpr float kGridRoom = 1.2f;
// ... and a tanker, 2.1 m across, sticks in any that is not wider than this.
constexpr float kWidestWalker = 2.3f;

// The cells of the campaign's areas and of the endless layouts alike.
constexpr float kCellSize = 5;

/// What a collider takes of the ground, seen from above: every point within `radius` of a convex outline. A pillar's
/// outline is one point.
struct Footprint {
    std::string name;
    List<Vec2> outline;
    float radius = 0;
};

/// The narrowest way between two footprints, from the edge of one to the edge of the other.
struct Neck {
    float width = 0;
    Vec2 from, to;
};

Vec2 Flat(const Vec3& point) {
    return {point.x, point.z};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 ClosestOnSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float length = glm::dot(along, along);
    return length > 0 ? a + along * Math::Clamp(glm::dot(point - a, along) / length, 0.0f, 1.0f) : a;
}

bool Inside(Vec2 point, const List<Vec2>& outline) {
    if (outline.Count() < 3) return false;
    bool left = false, right = false;
    for (int i = 0; i < outline.Count(); ++i) {
        const float side = Cross(outline[(i + 1) % outline.Count()] - outline[i], point - outline[i]);
        left = left || side > 0;
        right = right || side < 0;
    }
    return !(left && right);
}

bool Crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
}

/// A point of each outline, as near as they come; one point twice where they overlap.
std::pair<Vec2, Vec2> ClosestPoints(const List<Vec2>& a, const List<Vec2>& b) {
    for (const Vec2& corner : a) {
        if (Inside(corner, b)) return {corner, corner};
    }
    for (const Vec2& corner : b) {
        if (Inside(corner, a)) return {corner, corner};
    }

    std::pair<Vec2, Vec2> nearest{a.front(), b.front()};
    float shortest = std::numeric_limits<float>::max();
    const auto consider = [&](Vec2 from, Vec2 to) {
        if (const float distance = glm::distance(from, to); distance < shortest) {
            shortest = distance;
            nearest = {from, to};
        }
    };
    for (int i = 0; i < a.Count(); ++i) {
        const Vec2 a0 = a[i], a1 = a[(i + 1) % a.Count()];
        for (int j = 0; j < b.Count(); ++j) {
            const Vec2 b0 = b[j], b1 = b[(j + 1) % b.Count()];
            if (Crosses(a0, a1, b0, b1)) return {a0, a0};
            consider(a0, ClosestOnSegment(a0, b0, b1));
            consider(ClosestOnSegment(b0, a0, a1), b0);
        }
    }
    return nearest;
}

Neck NeckBetween(const Footprint& a, const Footprint& b) {
    const auto [from, to] = ClosestPoints(a.outline, b.outline);
    const float between = glm::distance(from, to);
    const Vec2 heading = between > 0 ? (to - from) / between : Vec2(0);
    return {std::max(between - a.radius - b.radius, 0.0f), from + heading * a.radius, to - heading * b.radius};
}

bool IsNarrow(float width) {
    return width >= kGridRoom && width <= kWidestWalker;
}

// Colliders

bool StopsWalkers(const Collider& collider) {
    static const LayerMask walls = LayerMask::Of(Layers::IndexOf("Obstacle")) | LayerMask::Of(Layers::IndexOf("Hole")) |
                                   LayerMask::Of(Layers::IndexOf("Boundary"));
    return !collider.IsTrigger() && walls.Contains(collider.Owner().Layer());
}

Footprint FootprintOf(const Collider& collider) {
    const SceneObject& owner = collider.Owner();
    const Vec3 center = collider.Center();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vec3 half = box->Size() / 2.0f;
        List<Vec2> outline;
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            outline.push_back(Flat(owner.TransformPoint(center + Vec3(corner.x * half.x, 0, corner.y * half.z))));
        }
        return {owner.Name(), outline};
    }
    const auto* pillar = dynamic_cast<const CapsuleCollider*>(&collider);
    EXPECT_TRUE(pillar) << owner.Name() << " has a collider that the measure does not know";
    if (!pillar) return {owner.Name(), {Flat(owner.TransformPoint(center))}};
    const Vec3 middle = owner.TransformPoint(center);
    const float radius = glm::distance(owner.TransformPoint(center + Vec3(pillar->Radius(), 0, 0)), middle);
    return {owner.Name(), {Flat(middle)}, radius};
}

List<Footprint> FootprintsUnder(const SceneObject& root) {
    List<Footprint> footprints;
    for (const Ref<Collider>& collider : root.GetComponentsInChildren<Collider>()) {
        if (StopsWalkers(*collider)) footprints.push_back(FootprintOf(*collider));
    }
    return footprints;
}

/// The narrow ways: between each two groups of footprints, the narrowest, where it is wide enough for the walkers that
/// the grid leads and too narrow for the widest. Footprints that leave no way between them make one group, so that a
/// pocket by the edge is no way through.
List<Neck> NarrowWays(const List<Footprint>& footprints, List<std::pair<int, int>>* between = nullptr) {
    List<int> group(footprints.Count());
    std::iota(group.begin(), group.end(), 0);
    const auto groupOf = [&](int i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };

    List<std::tuple<int, int, Neck>> necks;
    for (int i = 0; i < footprints.Count(); ++i) {
        for (int j = i + 1; j < footprints.Count(); ++j) {
            const Neck neck = NeckBetween(footprints[i], footprints[j]);
            if (neck.width < kGridRoom) {
                group[groupOf(i)] = groupOf(j);
            } else if (neck.width <= kWidestWalker) {
                necks.emplace_back(i, j, neck);
            }
        }
    }

    // The narrowest between each two groups.
    std::map<std::pair<int, int>, int> narrowest;
    List<Neck> narrow;
    for (const auto& [i, j, neck] : necks) {
        const auto key = std::minmax(groupOf(i), groupOf(j));
        if (key.first == key.second) continue;
        if (const auto known = narrowest.find(key); known != narrowest.end()) {
            if (narrow[known->second].width <= neck.width) continue;
            narrow[known->second] = neck;
            if (between) (*between)[known->second] = {i, j};
            continue;
        }
        narrowest[key] = narrow.Count();
        narrow.push_back(neck);
        if (between) between->emplace_back(i, j);
    }
    return narrow;
}

/// The narrow ways of each area of the scene that is loaded, each with the cell of the plan in which it lies.
List<std::string> NarrowWaysInScene(const std::string& scene) {
    List<std::string> found;
    for (const Ref<AreaManager>& area : MapSceneAreas::Instance()->areas) {
        const List<Footprint> footprints = FootprintsUnder(area->Owner());
        List<std::pair<int, int>> between;
        const List<Neck> narrow = NarrowWays(footprints, &between);
        for (int i = 0; i < narrow.Count(); ++i) {
            const Vec2 middle = (narrow[i].from + narrow[i].to) / 2.0f;
            const int row = Math::FloorToInt((area->TopRight().z - middle.y) / kCellSize) + 1;
            const int column = Math::FloorToInt((middle.x - area->BotLeft().x) / kCellSize) + 1;
            found.push_back(fmt::format("{}: {:.2f} m between {} and {}, in row {}, column {}", scene, narrow[i].width,
                                        footprints[between[i].first].name, footprints[between[i].second].name, row,
                                        column));
        }
    }
    return found;
}

List<Footprint> Moved(List<Footprint> footprints, Vec2 offset) {
    for (Footprint& footprint : footprints) {
        for (Vec2& corner : footprint.outline) corner += offset;
    }
    return footprints;
}

float Narrowest(const List<Footprint>& a, const List<Footprint>& b) {
    float least = std::numeric_limits<float>::max();
    for (const Footprint& one : a) {
        for (const Footprint& other : b) least = std::min(least, NeckBetween(one, other).width);
    }
    return least;
}

/// A layout drawn as in the game's list, the far side on top.
Data::BlockMap Layout(const List<std::string>& rows) {
    const OrderedMap<char, Block::Type> types = {{'#', Block::Type::Boundary},
                                                 {'.', Block::Type::Platform},
                                                 {'S', Block::Type::Sentry},
                                                 {'O', Block::Type::Obstacle}};
    Data::BlockMap layout;
    for (int row = 0; row < rows.Count(); ++row) {
        for (int x = 0; x < std::ssize(rows[row]); ++x) {
            if (const Block::Type* type = types.Find(rows[row][x])) layout.SetBlock({x, rows.Count() - 1 - row}, *type);
        }
    }
    return layout;
}

class ArenaPassagesTest : public GameDataTest {
protected:
    /// What a template stands on the ground, from its object's place.
    List<Footprint> FootprintsOf(const std::string& name, float yaw = 0) {
        const Ref<SceneObject> object = Spawn(fmt::format(R"({{"extends": "{}"}})", name));
        object->SetLocalRotation(Math::FromYaw(yaw));
        List<Footprint> footprints = FootprintsUnder(*object);
        object->DestroyImmediately();
        return footprints;
    }

    /// The endless arena's blocks, and each cover that an obstacle may draw, in each turn that it may be given: a
    /// whole number of degrees.
    void MeasureBlocks() {
        const OrderedMap<Block::Type, std::string> templates = {{Block::Type::Boundary, "Arena/Blocks#Boundary"},
                                                                {Block::Type::Sentry, "Arena/Blocks#Sentry"},
                                                                {Block::Type::SpearTrap, "Arena/Blocks#SpearTrap"},
                                                                {Block::Type::Obstacle, "Arena/Blocks#Obstacle"}};
        for (const auto& [type, name] : templates) m_Blocks[type] = FootprintsOf(name);

        const Json document = Assets::Document("Arena/Blocks");
        const Json& choices = document["Obstacle"]["BlockObject"]["m_AttachedObjPrefabs"];
        for (int i = 0; i < choices.Count(); ++i) {
            Cover& cover = m_Covers.emplace_back(Cover{choices[i].AsText().substr(1)});
            for (int yaw = 0; yaw < 360; ++yaw)
                cover.turns.push_back(FootprintsOf(cover.name, static_cast<float>(yaw)));
            for (const List<Footprint>& turn : cover.turns) {
                for (const Footprint& footprint : turn) {
                    // How far it reaches along x, in the turn where that is least, is how far it reaches every way.
                    float along = 0;
                    for (const Vec2& corner : footprint.outline) {
                        cover.reach = std::max(cover.reach, glm::length(corner) + footprint.radius);
                        along = std::max(along, std::abs(corner.x) + footprint.radius);
                    }
                    cover.inner = std::min(cover.inner, along);
                }
            }
        }
        ASSERT_FALSE(m_Covers.empty());
    }

    /// By each obstacle, the narrow ways that its cover may leave, whatever it draws and however it is turned.
    List<std::string> NarrowWaysOf(const Data::BlockMap& layout) const {
        List<Footprint> fixed;
        List<Vec2> middles;
        for (const Shared<Block>& block : layout.blocks) {
            const Vec2 corner = Vec2(block->cell) * kCellSize;
            if (const List<Footprint>* found = m_Blocks.Find(block->type)) fixed.Append(Moved(*found, corner));
            if (block->type == Block::Type::Obstacle) middles.push_back(corner + kCellSize / 2);
        }

        List<std::string> found;
        const auto report = [&](Vec2 where, const List<float>& widths) {
            if (widths.empty()) return;
            const auto [least, most] = std::ranges::minmax(widths);
            found.push_back(fmt::format("layout {}: by cell {}, {}, ways of {:.2f} to {:.2f} m", layout.id,
                                        Math::FloorToInt(where.x / kCellSize), Math::FloorToInt(where.y / kCellSize),
                                        least, most));
        };
        for (const Neck& neck : NarrowWays(fixed)) report(neck.from, {neck.width});

        for (int i = 0; i < middles.Count(); ++i) {
            List<float> widths;
            // By what stands still round it...
            for (const Footprint& other : fixed) {
                for (const Cover& cover : m_Covers) {
                    if (NeckBetween({"", {middles[i]}}, other).width - cover.reach > kWidestWalker) continue;
                    for (const List<Footprint>& turn : cover.turns) {
                        const float width = Narrowest(Moved(turn, middles[i]), {other});
                        if (IsNarrow(width)) widths.push_back(width);
                    }
                }
            }
            // ... and by other cover, unless the two are too far apart or too close together to leave a narrow way.
            for (int j = i + 1; j < middles.Count(); ++j) {
                const float apart = glm::distance(middles[i], middles[j]);
                for (const Cover& one : m_Covers) {
                    for (const Cover& other : m_Covers) {
                        if (apart - one.reach - other.reach > kWidestWalker) continue;
                        if (apart - one.inner - other.inner < kGridRoom) continue;
                        for (const List<Footprint>& a : one.turns) {
                            const List<Footprint> placed = Moved(a, middles[i]);
                            for (const List<Footprint>& b : other.turns) {
                                const float width = Narrowest(placed, Moved(b, middles[j]));
                                if (IsNarrow(width)) widths.push_back(width);
                            }
                        }
                    }
                }
            }
            report(middles[i], widths);
        }
        return found;
    }

private:
    /// From the middle of its cell. Its footprints are the same each way round their middle, as boxes and pillars are.
    struct Cover {
        std::string name;
        List<List<Footprint>> turns;
        float reach = 0, inner = std::numeric_limits<float>::max();
    };

    OrderedMap<Block::Type, List<Footprint>> m_Blocks;
    List<Cover> m_Covers;
};

TEST_F(ArenaPassagesTest, TheMeasureFindsTheWaysThatATankerSticksIn) {
    // On 5 m cells: a planter 2.3 m across, crates 2.9 by 1.6 m, a wall 4.9 by 1.1 m.
    const struct {
        const char* plan;
        List<float> narrow;
    } cases[] = {
        {R"(["Y.", ".."])", {1.35f}},           // a planter in a corner
        {R"([".c.", "...", "..."])", {1.7f}},   // crates side-on to the edge
        {R"(["c..", "...", "..."])", {}},       // their end meets the edge, and above them is only a pocket
        {R"([".S.", ".-.", "..."])", {1.95f}},  // a wall along an island
        {R"(["...", ".Y.", "..S"])", {}},       // a planter at an island's corner leaves 2.4 m
        {R"(["....", ".YY.", "...."])", {}},    // two planters side by side leave 2.7 m
    };
    for (const auto& [plan, expected] : cases) {
        const Ref<SceneObject> area =
            Spawn(fmt::format(R"({{"extends": "Arena/Area", "with": {{"plan": {}}}}})", plan));
        List<float> widths;
        for (const Neck& neck : NarrowWays(FootprintsUnder(*area))) widths.push_back(neck.width);
        std::ranges::sort(widths);
        EXPECT_THAT(widths, testing::Pointwise(testing::FloatNear(0.01f), expected)) << plan;
        area->DestroyImmediately();
    }
}

TEST_F(ArenaPassagesTest, EveryAreaLeavesWalkersNoWayOrOneThatTheWidestFitsThrough) {
    const Json document = Assets::Document("Arena/CampaignMap");
    const Json& map = document["MapSceneManager"];
    List<std::string> narrow;
    for (const char* list : {"m_TutorialAreasScene", "m_NormalAreasScene", "m_BossAreasScene"}) {
        for (int i = 0; i < map[list].Count(); ++i) {
            const std::string scene = map[list][i].AsText();
            Scenes::LoadNow(scene);
            narrow.Append(NarrowWaysInScene(scene));
        }
    }
    EXPECT_THAT(narrow, testing::IsEmpty());
}

TEST_F(ArenaPassagesTest, AnEndlessLayoutIsMeasuredWithEveryCoverThatItMayDraw) {
    MeasureBlocks();
    const struct {
        List<std::string> rows;
        bool narrow;
    } cases[] = {
        {{"#####", "#...#", "#.O.#", "#...#", "#####"}, false},
        {{"######", "#....#", "#.OO.#", "#....#", "######"}, true},             // side by side
        {{"######", "#....#", "#.O..#", "#..O.#", "#....#", "######"}, false},  // corner to corner
        {{"####", "#O.#", "#..#", "####"}, true},                               // beside a boundary
        {{"######", "#S...#", "#.O..#", "#....#", "######"}, true},             // at the corner of a sentry's platform
    };
    for (const auto& [rows, narrow] : cases) {
        EXPECT_EQ(!NarrowWaysOf(Layout(rows)).empty(), narrow) << fmt::format("{}", fmt::join(rows, " "));
    }
}

TEST_F(ArenaPassagesTest, EveryEndlessLayoutLeavesNoNarrowWayWhateverCoverItDraws) {
    MeasureBlocks();
    List<std::string> narrow;
    for (const Shared<Data::BlockMap>& layout : Assets::Require<BlockMapCollection>("BlockMaps")->blockMaps) {
        narrow.Append(NarrowWaysOf(*layout));
    }
    EXPECT_THAT(narrow, testing::IsEmpty());
}

}  // namespace
}  // namespace BW
