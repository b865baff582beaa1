/*
 * Does two separate jobs with the same eye point and obstacle mask. A routine that runs while the
 * component is enabled lists the visible targets about three times a second. Each late update
 * casts a fan of rays, refines the places where an obstacle begins or ends, and builds the view
 * mesh from the points.
 */
#include "characters/sensors/FOV.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "framework/debug/Debug.h"

namespace BW {

REGISTER_COMPONENT(FOV);

void FOV::Describe(Fields<FOV>& fields) {
    fields.Add("mViewRadius", &FOV::mViewRadius);
    fields.Add("mTargetMask", &FOV::mTargetMask);
    fields.Add("mObstacleMask", &FOV::mObstacleMask);
    fields.Add("mViewAngle", &FOV::mViewAngle);
    fields.Add("mMeshResolution", &FOV::mMeshResolution);
    fields.Add("mViewMeshFilter", &FOV::mViewMeshFilter);
    fields.Add("mEdgeResolveInterations", &FOV::mEdgeResolveInterations);
    fields.Add("mEdgeDistanceThreshold", &FOV::mEdgeDistanceThreshold);
}

Routine FOV::IEFindTargets() {
    constexpr float kInterval = 0.33f;
    while (true) {
        FindTargets();
        co_await Seconds(kInterval);
    }
}

void FOV::FindTargets() {
    // The list is rebuilt by each search, so between searches it can hold targets that have since
    // left the view.
    mVisibleTargets.clear();
    const Vec3 eye = Owner().Position();
    for (const Ref<Collider>& collider : Physics::OverlapSphere(eye, mViewRadius, mTargetMask)) {
        const Vec3 offset = collider->Owner().Position() - eye;
        // The opening is split evenly about the forward direction: 90 degrees allow less than 45
        // to either side.
        if (Math::Angle(Owner().Forward(), offset) >= mViewAngle / 2) continue;
        // The ray ends at the target, so an obstacle behind it does not hide it.
        if (!Physics::Raycast(eye, offset, glm::length(offset), mObstacleMask)) {
            mVisibleTargets.push_back(collider->Owner());
        }
    }
}

void FOV::OnLateUpdate() {
    mTotalCast = 0;
    DrawFieldOfView();
    Debug::Log(mTotalCast);
}

void FOV::DrawFieldOfView() {
    // Vertex 0 is the eye, the origin in local space, and all triangles share it. Four vertices
    // give the triangles 0 1 2 and 0 2 3.
    List<Vec3> vertices{Vec3()};
    for (const Vec3& point : TraceOutline()) vertices.push_back(Owner().InverseTransformPoint(point));
    List<int> fan;
    for (int i = 1; i + 1 < vertices.Count(); ++i) fan.Append({0, i, i + 1});
    mViewMeshFilter->SetSharedMesh(Mesh::FromTriangles(vertices, fan));
}

List<Vec3> FOV::TraceOutline() {
    // 90 degrees at 0.2 rays each make 18 steps and so 19 rays. At least one step is kept, as the
    // step count is a divisor below.
    const int steps = std::max(Math::RoundToInt(mViewAngle * mMeshResolution), 1);
    const float first = Owner().Yaw() - mViewAngle / 2;
    List<Vec3> points;
    ViewCastInfo previous;
    for (int i = 0; i <= steps; ++i) {
        const ViewCastInfo cast =
            CalcViewCastInfo(first + mViewAngle / static_cast<float>(steps) * static_cast<float>(i));
        const bool jumps = cast.hit && std::abs(cast.distance - previous.distance) > mEdgeDistanceThreshold;
        // The first ray has no neighbour to compare with.
        if (i > 0 && (cast.hit != previous.hit || jumps)) {
            const EdgeInfo edge = FindEdge(previous, cast);
            if (!Math::IsZero(edge.pointA)) points.push_back(edge.pointA);
            if (!Math::IsZero(edge.pointB)) points.push_back(edge.pointB);
        }
        points.push_back(cast.point);
        previous = cast;
    }
    return points;
}

FOV::ViewCastInfo FOV::CalcViewCastInfo(float globalAngle) {
    ++mTotalCast;
    const Vec3 eye = Owner().Position();
    const Vec3 direction = DirFromAngle(globalAngle, true);
    const RaycastHit hit = Physics::Raycast(eye, direction, mViewRadius, mObstacleMask);
    if (hit) return {true, hit.point, hit.distance, globalAngle};
    return {false, eye + direction * mViewRadius, mViewRadius, globalAngle};
}

FOV::EdgeInfo FOV::FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) {
    ViewCastInfo low = minViewCast;
    ViewCastInfo high = maxViewCast;
    // Each round halves the gap between the two rays: 5 degrees shrink to 1.25 after two rounds.
    // Where one side hits and the other misses, the edge stays between low and high.
    for (int i = 0; i < mEdgeResolveInterations; ++i) {
        const ViewCastInfo middle = CalcViewCastInfo((low.angle + high.angle) / 2);
        (middle.hit == minViewCast.hit ? low : high) = middle;
    }
    return {low.point, high.point};
}

Vec3 FOV::DirFromAngle(float degrees, bool angleIsGlobal) const {
    return Math::DirectionOfYaw(angleIsGlobal ? degrees : degrees + Owner().Yaw());
}

}  // namespace BW
