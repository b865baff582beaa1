#pragma once

#include "battle/camera/Direction.h"

namespace Engine {
class BoxCollider;
class Camera;
}  // namespace Engine

namespace BW::GamePlay {

class AreaWallsCreator;
class GroundAttachedObject;
class GroundTile;

/// One arena: a rectangle of ground tiles, with the points at which things appear. Its object stands unturned at the
/// corner with the least x and z. All positions given and taken are in the world.
class AreaManager : public Component {
public:
    static void Describe(Fields<AreaManager>& fields);

    bool IsBossArea() const { return m_IsBossArea; }

    /// None leaves the choice to chance.
    Direction CameraDirection() const { return m_CameraDirection; }

    // Its extent, at the height of the ground

    const Vec3& AreaSize() const { return mAreaSize; }
    void SetAreaSize(const Vec3& size) { mAreaSize = size; }
    Vec3 BotLeft() const { return OnGround({}); }
    Vec3 TopRight() const { return OnGround(mAreaSize); }
    Vec3 CenterWorldPos() const { return OnGround(mAreaSize * 0.5f); }
    Vec3 LocalCenter() const { return {mAreaSize.x * 0.5f, mGroundHeight, mAreaSize.z * 0.5f}; }

    /// Edges included, at any height.
    bool Contain(const Vec3& position) const;
    bool CheckPositionInBoundary(const Vec3& position) const { return Contain(position); }

    /// The nearest position that is at least `offset` inside the rectangle.
    Vec3 ValidatePosition(Vec3 position, float offset) const;

    /// The end of the whole move: it is the walls that stop a dash.
    Vec3 ValidatePosition(Vec3 root, Vec3 direction, float range, float /*offset*/) const {
        return root + direction * range;
    }

    // Points

    /// The nearest point out of view, or any point in view; each gives way to the other kind when it has none.
    Vec3 GetSpawnPosition(bool outsideCamera, Vec3 playerPos);

    /// Up to that many: the nearest out of view, and then the farthest in view.
    List<Vec3> GetSpawnPositions(int count, Vec3 playerPos);
    Vec3 GetRandomSpawnPosition() const;

    Vec3 JumpInPosition() const { return Owner().Position() + m_HeroPositions.front(); }
    Vec3 JumpOutPosition() const { return Owner().Position() + m_HeroPositions.back(); }
    Vec3 HeroWorldPosition(int index) const { return OnGround(m_HeroPositions[index]); }
    Vec3 GetRandomHeroTeleportInPosition() const;

    /// Gives each boss point only once.
    Vec3 GetBossPosition();
    List<Vec3> SentryPoints() const { return AllOnGround(m_SentryPoints); }
    List<Vec3> TrapPoints() const { return AllOnGround(m_TrapPoints); }

    // Tiles and walls

    void ActiveBoundary(bool active);
    void ActiveGroundTiles(bool active);

    /// Leaves only the ground on which the hero is about to land.
    void PrepareForRasingGroundTiles(Vec3 center);

    /// Brings the rest up, from the centre outwards.
    void RaiseGroundTiless(Vec3 center);

    /// Drops them one by one: the nearest first or, `reversed`, the farthest.
    void FallGroundTiles(Vec3 center, bool reversed);
    void WaveGroundTiles(Vec3 center, float maxDistance);

    /// Lets the object ride on the tile below it, which rises if it is not there yet. Empty when there is none.
    Ref<GroundTile> AttachToGroundTile(Ref<SceneObject> object);

    /// The decorations that stand on no tile yet.
    const List<Ref<GroundAttachedObject>>& GroundAttachedObjects() const { return m_FloorAttachedObjects; }

    // For those who build areas

    AreaManager& SetHeroSpawnPositions(const List<Vec3>& positions) { return Store(m_HeroPositions, positions); }
    AreaManager& SetBossSpawnPositions(const List<Vec3>& positions) { return Store(m_BossSpawnPoints, positions); }
    AreaManager& SetSentrySpawnPositions(const List<Vec3>& positions) { return Store(m_SentryPoints, positions); }
    AreaManager& SetEnemySpawnPositions(const List<Vec3>& positions) { return Store(mSpawnPoints, positions); }
    AreaManager& SetTrapPositions(const List<Vec3>& positions) { return Store(m_TrapPoints, positions); }

    /// Above the area's object. Also fits the catcher below the ground to the area's size.
    AreaManager& SetGroundHeight(float height);

    /// Also stands the decorations within the area on them.
    AreaManager& SetGroundTiles(List<Ref<GroundTile>> tiles);

    /// Fits the scene's graphs, and the floor for flyers below its path finder, to the area, and scans them.
    AreaManager& ScanPathFinding();

private:
    /// Spawn points, each list with the nearest to the hero first.
    struct Candidates {
        List<Vec3> inside, outside;
    };

    void OnValidate() override;
    void OnStart() override;
    /// After the tiles have moved, for the frame's drawing: which shafts show, and what the ground hides.
    void OnLateUpdate() override;
    void OnDisable() override;

    Vec3 OnGround(const Vec3& offset) const { return Owner().Position() + Vec3(offset.x, mGroundHeight, offset.z); }
    List<Vec3> AllOnGround(const List<Vec3>& offsets) const;
    AreaManager& Store(List<Vec3>& offsets, const List<Vec3>& positions);

    Candidates SpawnCandidates(const Vec3& playerPos) const;
    void Remember(const Vec3& position);

    List<Ref<GroundTile>> Tiles() const;
    List<Ref<GroundTile>> TilesByDistance(const Vec3& center);
    Routine IERaise(List<Ref<GroundTile>> tiles);
    Routine IEFall(List<Ref<GroundTile>> tiles);
    Routine IEWave(List<Ref<GroundTile>> tiles, float maxDistance);

    void RefreshGroundAttachedObjects();
    void AttachObjectsToGroundTile();
    void RefreshUnderGround();

    Vec3 mAreaSize{36};
    float mGroundHeight = 0;
    bool m_IsBossArea = false;
    Direction m_CameraDirection = Direction::None;

    // Offsets from the area's object. The last spawn point is a spare, which only a random draw gives.
    List<Vec3> mSpawnPoints, m_HeroPositions, m_BossSpawnPoints, m_SentryPoints, m_TrapPoints;

    // Unless given, those below the area's object.
    List<Ref<GroundTile>> m_Floors;
    List<Ref<GroundAttachedObject>> m_FloorAttachedObjects;

    Ref<AreaWallsCreator> mWallsCreator;
    Ref<BoxCollider> m_Underground;

    /// Oldest first.
    List<Vec3> m_LastSelectedPositions;
    bool m_Started = false;

    /// What the shafts and the hiding were last worked out from: the tiles, which of them sealed their cells, and the
    /// camera's heading. Most frames none of it changes.
    struct Sight {
        List<Ref<GroundTile>> tiles;
        List<bool> sealing;
        Vec3 heading;

        bool operator==(const Sight&) const = default;
    };

    /// The camera told what the ground hides.
    Ref<Camera> m_Occluding;
    Sight m_Sight;
};

}  // namespace BW::GamePlay
