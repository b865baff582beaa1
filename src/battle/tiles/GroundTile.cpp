/*
 * Runs a tile's states on top of its animator. Up, Fall and Wave enter a state at once, firing its
 * trigger, or where they must wait leave it in m_NextState until HandleAnimEvent hears from the
 * clip. m_OnFallEnd belongs to the latest fall and is dropped when another order replaces it.
 * Apart from this, SealsItsCell feeds a SealedGround, from which ShowShaftsInSight decides whose
 * shaft to draw.
 */
#include "battle/tiles/GroundTile.h"

#include "battle/maps/AreaManager.h"
#include "battle/tiles/GroundAttachedObject.h"
#include "battle/tiles/SealedGround.h"
#include "characters/base/AnimationEventsListener.h"
#include "characters/enemies/SentryPlatform.h"
#include "engine/animation/Animator.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Scenes.h"

namespace BW::GamePlay {
namespace {

/// In the order of the states.
constexpr std::string_view kTriggers[] = {"Stay", "Up", "Down", "Wave"};

/// How far the camera's rays spread from its heading, as the sine of the angle: beyond half the view's width.
constexpr float kSightSpread = 0.6f;

}  // namespace

REGISTER_COMPONENT(GroundTile);

void GroundTile::Describe(Fields<GroundTile>& fields) {
    fields.Add("m_Animator", &GroundTile::m_Animator);
    fields.Add("m_AnimEventsListener", &GroundTile::m_AnimEventsListener);
    fields.Add("m_ScaledPart", &GroundTile::m_ScaledPart);
    fields.Add("m_TopDepth", &GroundTile::m_TopDepth);
    fields.Add("m_DecoBounds", &GroundTile::m_DecoBounds);
    fields.Add("m_AttachedObjects", &GroundTile::m_AttachedObjects);
    fields.Add("center", &GroundTile::center);
}

bool GroundTile::SealsItsCell() const {
    return m_State == State::Idle && Owner().IsActive() && Displayed() && !IsSentryPlatform();
}

void GroundTile::ShowShaftsInSight(const List<Ref<GroundTile>>& tiles, const SealedGround& ground, const Vec3& view) {
    // A shaft's faces that the camera sees are those towards it, and they show only through cells on its side.
    const Vec2 heading = Math::Normalized(Vec2(view.x, view.z));
    List<Vec2i> towardsCamera;
    for (int i = 0; i < 9; ++i) {
        // Walks the 3 by 3 block of cells: 0 gives (-1, -1), 4 the tile's own cell and 8 gives (1,
        // 1).
        const Vec2i step(i % 3 - 1, i / 3 - 1);
        // Each axis is tested alone. For a heading of (0, 1), the three steps with z at 1 are
        // dropped and six stay. The tile's own cell gives 0 and always stays.
        if (glm::all(glm::lessThan(Vec2(step) * heading, Vec2(kSightSpread)))) towardsCamera.push_back(step);
    }
    for (const Ref<GroundTile>& tile : tiles) {
        if (!tile) continue;
        const Vec2i cell = ground.CellOf(tile->center->Position());
        tile->ShowShaft(
            std::ranges::any_of(towardsCamera, [&](const Vec2i& step) { return !ground.IsSealed(cell + step); }));
    }
}

void GroundTile::ShowShaft(bool shown) {
    if (!m_Shaft && m_ScaledPart) m_Shaft = m_ScaledPart->GetComponent<MeshRenderer>();
    if (!m_Shaft) return;
    // Without its mesh it draws nothing. Switching it off would reorder the drawables, and with them the cosmetic
    // chances that the effects stepped after it draw.
    if (!m_ShaftMesh) m_ShaftMesh = m_Shaft->SharedMesh();
    // The mesh had to be noted before this, since a hidden renderer no longer holds it.
    m_Shaft->SetSharedMesh(shown ? m_ShaftMesh : nullptr);
}

void GroundTile::OnCreate() {
    m_AnimEventsListener->callback.Add(this, &GroundTile::HandleAnimEvent);
    if (!m_ScaledPart) return;
    m_ScaledPart->SetActive(true);
    m_ScaledPart->SetLocalScale({1, 100, 1});
}

/// The animator returns to rest, so the end of its clip will never come.
void GroundTile::OnDisable() {
    ShowShaft(true);
    m_State = State::Idle;
    m_NextState.reset();
    // A fall cut short here never calls back.
    m_OnFallEnd = nullptr;
}

bool GroundTile::Displayed() const {
    // Asks for the body's own switch alone, which is why SealsItsCell checks the tile's object
    // too.
    return m_Animator->Owner().IsActiveSelf();
}

void GroundTile::SetDisplay(bool displayed) {
    m_Animator->Owner().SetActive(displayed);
}

bool GroundTile::IsSentryPlatform() const {
    return static_cast<bool>(GetComponent<SentryPlatform>());
}

void GroundTile::Enter(State state) {
    m_State = state;
    m_Animator->SetTrigger(kTriggers[static_cast<int>(state)]);
}

void GroundTile::Idle() {
    m_OnFallEnd = nullptr;
    Enter(State::Idle);
}

void GroundTile::Up(bool forced) {
    if (!Displayed() || (m_State == State::Raise && !forced)) return;
    m_OnFallEnd = nullptr;
    // A falling tile turns back at once, but a wave, or a rise that is forced again, waits for a
    // clip event.
    if (m_State == State::Idle || m_State == State::Fall) {
        Enter(State::Raise);
    } else {
        m_NextState = State::Raise;
    }
}

void GroundTile::Fall(Action<> onFallEnd) {
    // A second caller is answered now, while the first still waits for the clip. A hidden tile
    // counts as fallen without playing anything, so Up can raise it once it is displayed.
    if (m_State == State::Fall || !Displayed()) {
        m_State = State::Fall;
        return onFallEnd();
    }
    m_OnFallEnd = std::move(onFallEnd);
    if (m_State == State::Wave) {
        m_NextState = State::Fall;
    } else {
        // A rise is broken off at once, and one that was waiting is forgotten, or it would lift
        // the tile again.
        m_NextState.reset();
        Enter(State::Fall);
    }
}

void GroundTile::Wave() {
    if (m_State != State::Idle) return;
    m_OnFallEnd = nullptr;
    Enter(State::Wave);
}

void GroundTile::HandleAnimEvent(const std::string& name) {
    if (name == "end") {
        if (m_State == State::Fall) {
            // Emptied before the call, so it runs once and may itself give the tile new orders.
            // The state stays Fall while the tile rests at the bottom.
            std::exchange(m_OnFallEnd, nullptr)();
        } else {
            m_State = State::Idle;
        }
    }

    // Taken out first, because Up and Fall may store a new one. After a wave's end the state is
    // Idle and a waiting fall starts with its callback; at an earlier event it is still Wave, and
    // the fall queues again.
    const std::optional<State> next = std::exchange(m_NextState, std::nullopt);
    if (next == State::Raise) Up();
    if (next == State::Fall) Fall(std::exchange(m_OnFallEnd, nullptr));
}

bool GroundTile::Contain(const Vec3& position) const {
    const Vec3 low = center->Position() + m_DecoBounds.Min(), high = center->Position() + m_DecoBounds.Max();
    // Height is ignored, so a point far above or below the tile still counts.
    return Box2{{low.x, low.z}, {high.x, high.z}}.Contains({position.x, position.z});
}

void GroundTile::AddAttachedObject(Ref<SceneObject> object) {
    SceneObject& body = m_Animator->Owner();
    // A repeated call must stop here, or the body's offset would be added twice.
    if (object->Parent() == &body) return;
    object->SetParent(body);
    // Takes out how far the body is from rest: with the body at a local y of -3, an object at 3
    // above it moves to 0.
    object->SetLocalPosition(object->LocalPosition() + body.LocalPosition());
}

void GroundTile::CollectObjectsOnSurface() {
    // Built afresh each time, and left empty when no AreaManager is found.
    m_AttachedObjects.clear();
    const Ref<AreaManager> area = Scenes::Find<AreaManager>();
    if (!area) return;
    for (const Ref<GroundAttachedObject>& decoration : area->GroundAttachedObjects()) {
        if (decoration && Contain(decoration->center->Position())) m_AttachedObjects.push_back(decoration);
    }
}

}  // namespace BW::GamePlay
