// AreaManager's ground: how its tiles move, and what rides on them.

#include <fmt/format.h>

#include "battle/maps/AreaManager.h"
#include "battle/tiles/GroundAttachedObject.h"
#include "battle/tiles/GroundTile.h"
#include "engine/scene/Scenes.h"
#include "framework/debug/Debug.h"

namespace BW::GamePlay {
namespace {

/// Tiles this near to where the hero lands are there before the others.
constexpr float kLandingRadius = 4;

// Four tiles every quarter of a second, so 40 tiles take about 2.5 seconds to rise.
constexpr int kTilesPerRise = 4;
constexpr float kRiseInterval = 0.25f;
constexpr float kFallInterval = 0.0225f;
// How far a tile's distance may lie from the wave's front for the tile to join in.
constexpr float kWaveWidth = 2;

/// A decoration that stands on no tile goes with the nearest within this distance.
constexpr float kFarthestTile = 100;

/// A platform stays hidden until a sentry stands on it.
void DisplayUnlessPlatform(GroundTile& tile) {
    tile.SetDisplay(!tile.IsSentryPlatform());
}

// Gives none when every tile is kFarthestTile or more away. Of tiles equally near, the first in
// the list wins.
Ref<GroundTile> NearestTile(const List<Ref<GroundTile>>& tiles, const Vec3& position) {
    Ref<GroundTile> nearest;
    float least = kFarthestTile;
    for (const Ref<GroundTile>& tile : tiles) {
        const float distance = glm::distance(tile->center->Position(), position);
        if (distance >= least) continue;
        least = distance;
        nearest = tile;
    }
    return nearest;
}

}  // namespace

// Returns a copy without the tiles that have been destroyed, so callers may sort or reverse it and
// need not test for empty entries. The list in the member stays as it is.
List<Ref<GroundTile>> AreaManager::Tiles() const {
    List<Ref<GroundTile>> tiles = m_Floors;
    tiles.RemoveIf([](const Ref<GroundTile>& tile) { return !tile; });
    return tiles;
}

// Writes the distance into the tiles themselves, so the values hold only until the next call with
// another centre. The sort is stable, which keeps tiles that compare equal in their list order.
List<Ref<GroundTile>> AreaManager::TilesByDistance(const Vec3& center) {
    List<Ref<GroundTile>> tiles = Tiles();
    for (const Ref<GroundTile>& tile : tiles) tile->distance = glm::distance(tile->center->Position(), center);
    std::ranges::stable_sort(tiles, [](Ref<GroundTile> a, Ref<GroundTile> b) { return a->CompareTo(*b) < 0; });
    return tiles;
}

void AreaManager::ActiveGroundTiles(bool active) {
    for (const Ref<GroundTile>& tile : Tiles()) tile->Owner().SetActive(active);
}

// Shows only the landing place and switches every other tile off. RaiseGroundTiless brings in the
// rest.
void AreaManager::PrepareForRasingGroundTiles(Vec3 center) {
    for (const Ref<GroundTile>& tile : TilesByDistance(center)) {
        tile->Owner().SetActive(tile->distance <= kLandingRadius);
        if (tile->Owner().IsActiveSelf()) tile->Up();
    }
}

void AreaManager::RaiseGroundTiless(Vec3 center) {
    const List<Ref<GroundTile>> tiles = TilesByDistance(center);
    for (const Ref<GroundTile>& tile : tiles) {
        tile->Owner().SetActive(tile->distance < kLandingRadius);
        if (tile->Owner().IsActiveSelf()) tile->Idle();
        DisplayUnlessPlatform(*tile);
    }
    // Runs after the loop, because the routine takes a tile that is switched on as one already
    // dealt with.
    StartRoutine(IERaise(tiles));
}

// Takes the list by value, because the routine goes on after its caller has returned. Tiles can be
// destroyed during the waits, hence the test of each one.
Routine AreaManager::IERaise(List<Ref<GroundTile>> tiles) {
    for (int i = 0; i < tiles.Count(); ++i) {
        // One that is on already is under the hero, or was called up early by a trap or a sentry.
        if (tiles[i] && !tiles[i]->Owner().IsActiveSelf()) {
            tiles[i]->Owner().SetActive(true);
            tiles[i]->Up();
        }
        // Tiles that were already on count towards the four as well, so the rhythm depends on the
        // position in the list alone.
        if ((i + 1) % kTilesPerRise == 0) co_await Seconds(kRiseInterval);
    }
}

void AreaManager::FallGroundTiles(Vec3 center, bool reversed) {
    List<Ref<GroundTile>> tiles = TilesByDistance(center);
    // The farthest tiles then fall first.
    if (reversed) std::ranges::reverse(tiles);
    StartRoutine(IEFall(std::move(tiles)));
}

Routine AreaManager::IEFall(List<Ref<GroundTile>> tiles) {
    for (const Ref<GroundTile>& tile : tiles) {
        if (tile) tile->Fall();
        co_await Seconds(kFallInterval);
    }
}

void AreaManager::WaveGroundTiles(Vec3 center, float maxDistance) {
    StartRoutine(IEWave(TilesByDistance(center), maxDistance));
}

// The front is the distance of the last tile looked at, and the list must be sorted by distance
// for it to move outwards. Tiles at the same distance wave in the same frame, and each new
// distance costs one frame. With distances 0, 1, 1 and 2, the first two tiles wave at once, the
// third a frame later and the last right with it.
Routine AreaManager::IEWave(List<Ref<GroundTile>> tiles, float maxDistance) {
    float front = 0;
    for (const Ref<GroundTile>& tile : tiles) {
        // Tests the front before this tile moves it, so the first tile beyond the limit can still
        // wave.
        if (front > maxDistance) break;
        if (!tile || tile->IsSentryPlatform()) continue;
        if (std::abs(tile->distance - front) < kWaveWidth) tile->Wave();
        if (std::exchange(front, tile->distance) != tile->distance) co_await NextFrame();
    }
}

// Uses the first tile that contains the object's position, and gives none if there is no such
// tile.
Ref<GroundTile> AreaManager::AttachToGroundTile(Ref<SceneObject> object) {
    for (const Ref<GroundTile>& tile : Tiles()) {
        if (!tile->Contain(object->Position())) continue;

        // Shown first, so that the object is never switched off by its new parent.
        if (!tile->Owner().IsActiveSelf() || !tile->Displayed()) {
            tile->Owner().SetActive(true);
            tile->SetDisplay(true);
            tile->Up(true);
        }
        tile->AddAttachedObject(object);
        return tile;
    }
    return nullptr;
}

AreaManager& AreaManager::SetGroundTiles(List<Ref<GroundTile>> tiles) {
    // Those left out may still be falling, beside the new ground.
    for (const Ref<GroundTile>& tile : Tiles()) tile->ShowShaft(true);
    m_Floors = std::move(tiles);
    // Must come before the attaching, which works through the list gathered here.
    RefreshGroundAttachedObjects();
    AttachObjectsToGroundTile();
    return *this;
}

// Searches everything loaded and keeps the decorations that lie within this area; the others are
// only logged.
void AreaManager::RefreshGroundAttachedObjects() {
    m_FloorAttachedObjects.clear();
    for (const Ref<GroundAttachedObject>& decoration : Scenes::FindAll<GroundAttachedObject>()) {
        const Vec3 at = decoration->center->Position();
        if (Contain(at)) {
            m_FloorAttachedObjects.push_back(decoration);
        } else {
            Debug::Log(fmt::format("Object {0} {1}", decoration->Name(), TextOf(at)));
        }
    }
}

void AreaManager::AttachObjectsToGroundTile() {
    m_Floors = Tiles();
    // Decorations that stand on a tile leave the list once attached. Those that merely went to the
    // nearest tile stay in it, as do those that found none.
    m_FloorAttachedObjects.RemoveIf([this](const Ref<GroundAttachedObject>& decoration) {
        if (!decoration) return true;
        const Vec3 at = decoration->center->Position();
        const auto below =
            std::find_if(m_Floors.rbegin(), m_Floors.rend(), [&](auto tile) { return tile->Contain(at); });
        const bool onTile = below != m_Floors.rend();
        if (const Ref<GroundTile> tile = onTile ? *below : NearestTile(m_Floors, at)) {
            tile->AddAttachedObject(decoration->Owner());
        }
        return onTile;
    });
}

}  // namespace BW::GamePlay
