/*
 * Keeps a body's velocity, its requested move and its last travel, and applies what a physics step
 * decides to the owning object. Accelerate changes the velocity, Arrive takes over the position
 * reached and records the travel, and Show then places the object somewhere along it. The travel
 * holds only while the object stands exactly where it was last shown; any other position counts as
 * a teleport.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace Engine {

namespace {

/// The solver would pass a NaN on to every body that this one touches.
Vec3 Finite(const Vec3& motion) {
    // One NaN or infinite component makes the whole sum non-finite, so a single test covers all
    // three.
    if (!std::isfinite(motion.x + motion.y + motion.z)) throw std::runtime_error("a body's motion is not a number");
    return motion;
}

}  // namespace

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Add("mass", &RigidBody::m_Mass);
    fields.Add("drag", &RigidBody::m_Drag);
    fields.Add("useGravity", &RigidBody::m_UseGravity);
    fields.Add("isKinematic", &RigidBody::m_IsKinematic);
    fields.Add("steadfast", &RigidBody::m_Steadfast);
}

RigidBody::RigidBody() {
    PhysicsWorld::Get().NoteBodyMade();
}

void RigidBody::OnValidate() {
    if (m_Mass <= 0) throw ContentError(Path() + ": mass must be above 0");
}

void RigidBody::OnEnable() {
    // The body needs its slot first: without one, OnFieldsChanged would take it for not dynamic
    // and clear its velocity, and Wake would do nothing.
    PhysicsWorld::Get().Add(*this);
    OnFieldsChanged();
}

void RigidBody::OnDisable() {
    // Once the slot is gone, IsDynamic is false, so the closing OnFieldsChanged clears the
    // velocity.
    PhysicsWorld::Get().Remove(*this);
    m_Move = {};
    m_Travel.reset();
    OnFieldsChanged();
}

void RigidBody::OnFieldsChanged() {
    if (!IsDynamic()) m_Velocity = {};
    // A clip may have switched its gravity on.
    Wake();
    // Its colliders may have to pass between the body and the scenery.
    Owner().InvalidatePose();
}

Vec3 RigidBody::Position() const {
    return IsOnItsTravel() ? m_Travel->to : Owner().Position();
}

void RigidBody::SetPosition(const Vec3& position) {
    m_Move = {};
    m_Travel.reset();
    Owner().SetPosition(position);
}

void RigidBody::MovePosition(const Vec3& position) {
    if (m_Slot < 0) return;
    // Measured from the end of the last travel, not from where the object is shown. If it is shown
    // at x = 1.5 on its way to 2, a request for 3 gives a move of 1.
    m_Move = Finite(position - Position());
    Wake();
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    if (!IsActiveAndEnabled() || m_IsKinematic) return;
    m_Velocity = Finite(velocity);
    Wake();
}

void RigidBody::SetUseGravity(bool useGravity) {
    m_UseGravity = useGravity;
    Wake();
}

void RigidBody::Wake() {
    if (m_Slot >= 0) PhysicsWorld::Get().Wake(*this);
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(m_IsKinematic, isKinematic) != isKinematic) OnFieldsChanged();
}

void RigidBody::Accelerate() {
    if (m_IsKinematic) return;
    if (m_UseGravity) m_Velocity += Physics::kGravity * Time::kPhysicsStep;
    // The clamp stops a strong drag at zero velocity; a negative factor would turn the body round.
    m_Velocity *= Math::Clamp01(1 - m_Drag * Time::kPhysicsStep);
}

void RigidBody::Arrive(const Vec3& position) {
    // The solver's noise is dropped, axis by axis, so that a body at rest reads as exactly still.
    constexpr float kNoise = 1e-4f;
    const Vec3 from = Owner().Position();
    // An axis that changed by less than the noise keeps its old value: a change of (0.5, 0.00005,
    // 0) moves the object along x alone.
    const Vec3 to = glm::mix(position, from, glm::lessThan(glm::abs(position - from), Vec3(kNoise)));
    m_Move = {};
    if (to == from) return;
    Owner().SetPosition(to);
    // The shown position is read back from the owner, because IsOnItsTravel compares it for exact
    // equality.
    m_Travel = {from, to, Owner().Position()};
    Wake();
}

void RigidBody::Show(float progress) {
    if (!IsOnItsTravel()) return m_Travel.reset();
    // The blend runs backwards from the end: on a travel from 0 to 4, progress 0.25 gives 4
    // weighted against 0 by 0.75, which is 1. Progress 1 leaves no share of the start.
    Owner().SetPosition(Math::LerpUnclamped(m_Travel->to, m_Travel->from, 1 - progress));
    m_Travel->shown = Owner().Position();
}

}  // namespace Engine
