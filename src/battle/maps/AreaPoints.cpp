// AreaManager's points: where enemies, bosses and the hero appear.

#include "battle/maps/AreaManager.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "framework/debug/Debug.h"
#include "framework/scene/CameraHelper.h"

namespace BW::GamePlay {
namespace {

constexpr int kRememberedPositions = 9;

Vec3 AnyOf(const List<Vec3>& positions) {
    return positions[Random::Range(0, positions.Count())];
}

void SortByDistanceToPosition(List<Vec3>& positions, const Vec3& position) {
    // Squared lengths sort like the lengths themselves, and points equally far away keep their
    // listed order.
    std::ranges::stable_sort(positions, {}, [&](const Vec3& point) { return Math::SqrLength(point - position); });
}

}  // namespace

Vec3 AreaManager::GetSpawnPosition(bool outsideCamera, Vec3 playerPos) {
    const auto [inside, outside] = SpawnCandidates(playerPos);
    Vec3 position;
    if (!outside.empty() && (outsideCamera || inside.empty())) {
        position = outside.front();
    } else if (!inside.empty()) {
        position = outsideCamera ? inside.back() : AnyOf(inside);
    }
    Remember(position);
    return position;
}

List<Vec3> AreaManager::GetSpawnPositions(int count, Vec3 playerPos) {
    // The names bind by position, so `positions` starts as the outside list, nearest first. The
    // inside list is then added backwards, farthest first.
    auto [inside, positions] = SpawnCandidates(playerPos);
    positions.insert(positions.end(), inside.rbegin(), inside.rend());
    // A negative count gives none and a large one gives all there are. With 3 points outside, 4
    // inside and a count of 5, the result is the 3 outside and the 2 farthest inside.
    positions.resize(Math::Clamp(count, 0, positions.Count()));
    for (const Vec3& position : positions) Remember(position);
    return positions;
}

AreaManager::Candidates AreaManager::SpawnCandidates(const Vec3& playerPos) const {
    List<Vec3> points = AllOnGround(mSpawnPoints);
    // Takes out the spare last point, which is left to GetRandomSpawnPosition.
    if (!points.empty()) points.pop_back();

    // Recent points rest, but never more than about half of all.
    for (int i = 0; i < std::min(m_LastSelectedPositions.Count(), points.Count()); ++i) {
        // The loop's limit shrinks with the list: with 10 points and 9 of them remembered, it
        // stops after 5 removals and leaves 5.
        points.Remove(m_LastSelectedPositions[i]);
    }
    // Sorted before the split, so both lists come out nearest first, as the callers expect of
    // front() and back().
    SortByDistanceToPosition(points, playerPos);

    Candidates candidates;
    const Ref<Camera> camera = Camera::Main();
    for (const Vec3& point : points) {
        (CameraHelper::InsideCamera(point, camera) ? candidates.inside : candidates.outside).push_back(point);
    }
    return candidates;
}

void AreaManager::Remember(const Vec3& position) {
    m_LastSelectedPositions.push_back(position);
    if (m_LastSelectedPositions.Count() > kRememberedPositions) m_LastSelectedPositions.RemoveAt(0);
}

Vec3 AreaManager::GetRandomSpawnPosition() const {
    // Draws from the full list, spare and recent points included, and does not remember the
    // result. The list must not be empty.
    return OnGround(AnyOf(mSpawnPoints));
}

Vec3 AreaManager::GetRandomHeroTeleportInPosition() const {
    if (!m_HeroPositions.empty()) return OnGround(AnyOf(m_HeroPositions));
    Debug::LogError("No Hero spawns points");
    return GetRandomSpawnPosition();
}

Vec3 AreaManager::GetBossPosition() {
    if (m_BossSpawnPoints.empty()) {
        Debug::LogError("No Boss spawns points");
        return GetRandomSpawnPosition();
    }
    const Vec3 point = AnyOf(m_BossSpawnPoints);
    // Removed as the stored offset, before OnGround turns it into a world position. Once the list
    // is used up, calls take the random spawn point above.
    m_BossSpawnPoints.Remove(point);
    return OnGround(point);
}

List<Vec3> AreaManager::AllOnGround(const List<Vec3>& offsets) const {
    List<Vec3> positions;
    for (const Vec3& offset : offsets) positions.push_back(OnGround(offset));
    return positions;
}

AreaManager& AreaManager::Store(List<Vec3>& offsets, const List<Vec3>& positions) {
    offsets.clear();
    // Kept relative to the object, so the points move along with it.
    for (const Vec3& position : positions) offsets.push_back(position - Owner().Position());
    return *this;
}

}  // namespace BW::GamePlay
