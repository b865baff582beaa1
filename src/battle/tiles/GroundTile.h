#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/mesh/Mesh.h"
#include "framework/Namespaces.h"

namespace Engine {
class Animator;
class MeshRenderer;
}  // namespace Engine

namespace BW {
class AnimationEventsListener;
}

namespace BW::GamePlay {

class GroundAttachedObject;
class SealedGround;

/// A piece of ground that rises, ripples and falls. What moves is its body, the object of its animator.
class GroundTile : public Component {
public:
    enum class State { Idle, Raise, Fall, Wave };

    static void Describe(Fields<GroundTile>& fields);

    State GetState() const { return m_State; }
    bool Displayed() const;
    void SetDisplay(bool displayed);
    bool IsSentryPlatform() const;

    void Idle();

    /// A tile that is rising already rises once more only when `forced`.
    void Up(bool forced = false);

    /// Calls back at the bottom; at once for a tile that is hidden, or was told to fall before.
    void Fall(Action<> onFallEnd = nullptr);
    void Wave();

    /// Whether a point is over the tile. Its lower x and z edges count, and its upper ones do not.
    bool Contain(const Vec3& position) const;

    /// From now on the object rides on the body, as though it had been put there at rest.
    void AddAttachedObject(Ref<SceneObject> object);

    /// Whether its top fills its cell level with the ground, which hides what lies below it and the shafts beside it:
    /// it is shown and at rest.
    bool SealsItsCell() const;

    /// Across its cell.
    float Width() const { return m_DecoBounds.size.x; }
    float TopDepth() const { return m_TopDepth; }

    /// Draws the shafts that a camera looking along `view` can see. A shaft stands in the open only at the rim of the
    /// ground and beside a hole or a tile that rises, falls or ripples, and shows unless its own cell and those
    /// around it on the camera's side are sealed.
    static void ShowShaftsInSight(const List<Ref<GroundTile>>& tiles, const SealedGround& ground, const Vec3& view);

    /// Play never sees the difference.
    void ShowShaft(bool shown);

    /// Notes which of the area's loose decorations stand on it.
    void CollectObjectsOnSurface();
    const List<Ref<GroundAttachedObject>>& AttachedObjects() const { return m_AttachedObjects; }

    /// Below zero when it is nearer than the other.
    int CompareTo(const GroundTile& other) const { return (distance > other.distance) - (distance < other.distance); }

    Ref<SceneObject> center;

    /// From the centre of the area's latest animation.
    float distance = 0;

private:
    void OnCreate() override;
    void OnDisable() override;

    void Enter(State state);
    void HandleAnimEvent(const std::string& name);

    Ref<Animator> m_Animator;
    Ref<AnimationEventsListener> m_AnimEventsListener;

    /// The shaft below it, which is stretched down into the fog.
    Ref<SceneObject> m_ScaledPart;

    /// Its renderer, and its mesh, kept while it is hidden.
    Ref<MeshRenderer> m_Shaft;
    Asset<Mesh> m_ShaftMesh;

    /// How far below its surface the blocks of its top reach, which close its cell to a view from above.
    float m_TopDepth = 0;

    /// Its footprint, from `center`.
    Bounds m_DecoBounds{{-2.5f, 2.5f, 2.5f}, {5, 10, 5}};
    List<Ref<GroundAttachedObject>> m_AttachedObjects;

    State m_State = State::Idle;

    /// Entered at the next clip event.
    std::optional<State> m_NextState;
    Action<> m_OnFallEnd;
};

}  // namespace BW::GamePlay
