/*
 * Keeps an arena's surroundings in step with its size and tiles: the catcher below the ground, the
 * path finding graphs, the boundary walls and what the camera need not draw. Size and ground
 * height come first, because the catcher and the graphs are fitted from them when SetGroundHeight
 * and ScanPathFinding are called, and do not follow later changes. Each frame OnLateUpdate
 * compares the tiles and the camera with what it last used, and works the hiding out again only on
 * a difference.
 */
#include "battle/maps/AreaManager.h"

#include "battle/tiles/AreaWallsCreator.h"
#include "battle/tiles/GroundAttachedObject.h"
#include "battle/tiles/GroundTile.h"
#include "battle/tiles/SealedGround.h"
#include "data/settings/GameSettings.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AreaManager);

void AreaManager::Describe(Fields<AreaManager>& fields) {
    fields.Add("mAreaSize", &AreaManager::mAreaSize);
    fields.Add("mGroundHeight", &AreaManager::mGroundHeight);
    fields.Add("m_IsBossArea", &AreaManager::m_IsBossArea);
    fields.Add("m_CameraDirection", &AreaManager::m_CameraDirection);
    fields.Add("mSpawnPoints", &AreaManager::mSpawnPoints);
    fields.Add("m_HeroPositions", &AreaManager::m_HeroPositions);
    fields.Add("m_BossSpawnPoints", &AreaManager::m_BossSpawnPoints);
    fields.Add("m_SentryPoints", &AreaManager::m_SentryPoints);
    fields.Add("m_TrapPoints", &AreaManager::m_TrapPoints);
    fields.Add("m_Floors", &AreaManager::m_Floors);
    fields.Add("m_FloorAttachedObjects", &AreaManager::m_FloorAttachedObjects);
    fields.Add("mWallsCreator", &AreaManager::mWallsCreator);
    fields.Add("m_Underground", &AreaManager::m_Underground);
}

void AreaManager::OnValidate() {
    if (m_Floors.empty()) m_Floors = Owner().GetComponentsInChildren<GroundTile>();
    if (m_FloorAttachedObjects.empty()) {
        m_FloorAttachedObjects = Owner().GetComponentsInChildren<GroundAttachedObject>();
    }
}

void AreaManager::OnStart() {
    // RefreshUnderGround reads this flag, so the catcher stays off until the start, and a later
    // refit leaves it on.
    m_Started = true;
    AttachObjectsToGroundTile();
    if (m_Underground) m_Underground->Owner().SetActive(true);
}

void AreaManager::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Sight sight{Tiles(), {}, camera->Owner().Forward()};
    // An empty tile still adds an entry, false, so that both lists keep the same indices.
    for (const Ref<GroundTile>& tile : sight.tiles) sight.sealing.push_back(tile && tile->SealsItsCell());
    if (camera == m_Occluding && sight == m_Sight) return;

    // Shared with the callback below, which outlives this call and is asked until another replaces
    // it.
    const auto ground = MakeShared<const SealedGround>(sight.tiles);
    GroundTile::ShowShaftsInSight(sight.tiles, *ground, sight.heading);
    // Asked as the frame is drawn, from where the camera has come to by then.
    camera->SetOcclusion([ground, camera](const Bounds& bounds) { return ground->Hides(bounds, *camera); });
    if (m_Occluding && m_Occluding != camera) m_Occluding->SetOcclusion(nullptr);
    m_Occluding = camera;
    // Moved last, because the lines above still read the tiles and the heading.
    m_Sight = std::move(sight);
}

void AreaManager::OnDisable() {
    if (m_Occluding) m_Occluding->SetOcclusion(nullptr);
    // With no camera remembered, the first late update after enabling cannot match, and sets the
    // occlusion again.
    m_Occluding = nullptr;
    m_Sight = {};
}

bool AreaManager::Contain(const Vec3& position) const {
    const Vec3 low = BotLeft(), high = TopRight();
    return position.x >= low.x && position.x <= high.x && position.z >= low.z && position.z <= high.z;
}

Vec3 AreaManager::ValidatePosition(Vec3 position, float offset) const {
    // Clamps to the low corner and then to the high one; the height is put back below. From 0 to
    // 36 with an offset of 1, an x of 40 becomes 35.
    const Vec3 inside = glm::min(glm::max(position, BotLeft() + offset), TopRight() - offset);
    return {inside.x, position.y, inside.z};
}

void AreaManager::ActiveBoundary(bool active) {
    if (mWallsCreator) mWallsCreator->ActiveWalls(active);
}

AreaManager& AreaManager::SetGroundHeight(float height) {
    mGroundHeight = height;
    RefreshUnderGround();
    return *this;
}

void AreaManager::RefreshUnderGround() {
    constexpr float kDepth = 4;
    constexpr float kOverhang = 10;

    if (!m_Underground) m_Underground = SceneObject::Create("Underground", Owner())->AddComponent<BoxCollider>();
    // Centred under the area, so an area 36 wide gets a catcher 46 wide, 5 beyond each edge.
    m_Underground->SetSize({mAreaSize.x + kOverhang, 1, mAreaSize.z + kOverhang});
    m_Underground->SetTrigger(true);

    SceneObject& catcher = m_Underground->Owner();
    catcher.SetPosition(CenterWorldPos() - Math::kUp * kDepth);
    catcher.SetTag("Underground");
    catcher.SetLayer(GameSettings::LayerGround());
    catcher.SetActive(m_Started);
}

AreaManager& AreaManager::ScanPathFinding() {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    if (!pathfinder) return *this;

    if (const Ref<BoxCollider> flightFloor = pathfinder->Owner().GetComponentInChildren<BoxCollider>()) {
        // Centred half the ground height down, so that a unit box scaled to that height has its
        // top at the ground and its bottom level with the area's object.
        flightFloor->Owner().SetPosition(CenterWorldPos() - Math::kUp * (mGroundHeight / 2));
        flightFloor->Owner().SetLocalScale({mAreaSize.x, mGroundHeight, mAreaSize.z});
    }
    for (GridGraph& graph : pathfinder->Graphs()) {
        graph.SetCenter(CenterWorldPos());
        // Rounded up so that the graph covers a broken size: 12.5 becomes 13.
        graph.SetDimensions(Math::CeilToInt(mAreaSize.x), Math::CeilToInt(mAreaSize.z), 1);
    }
    // Comes last, since the scan has to see the floor and the graphs in their new places.
    pathfinder->Scan();
    return *this;
}

}  // namespace BW::GamePlay
