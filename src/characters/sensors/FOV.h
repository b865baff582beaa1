#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class MeshRenderer;
}

namespace BW {

/// A cone of view: lists the targets in it, and shapes a mesh to what obstacles leave of it.
class FOV : public Component {
public:
    /// One level ray. Without a hit, the point is its far end.
    struct ViewCastInfo {
        bool hit = false;
        Vec3 point;
        float distance = 0;
        float angle = 0;
    };
    /// The points on either side of an obstacle's edge.
    struct EdgeInfo {
        Vec3 pointA;
        Vec3 pointB;
    };

    static void Describe(Fields<FOV>& fields);

    void FindTargets();
    const List<Ref<SceneObject>>& VisibleTargets() const { return mVisibleTargets; }

    void DrawFieldOfView();
    ViewCastInfo CalcViewCastInfo(float globalAngle);
    EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast);
    Vec3 DirFromAngle(float degrees, bool angleIsGlobal) const;

private:
    void OnEnable() override { m_Search = StartRoutine(IEFindTargets()); }
    void OnDisable() override { m_Search.Stop(); }
    void OnLateUpdate() override;
    Routine IEFindTargets();
    List<Vec3> TraceOutline();

    float mViewRadius = 0;
    LayerMask mTargetMask;
    LayerMask mObstacleMask;
    /// The whole opening, in degrees.
    float mViewAngle = 90;
    /// Rays for each degree.
    float mMeshResolution = 0.2f;
    Ref<MeshRenderer> mViewMeshFilter;
    int mEdgeResolveInterations = 2;
    /// Neighbouring rays that differ by more than this have an edge between them.
    float mEdgeDistanceThreshold = 0.75f;

    List<Ref<SceneObject>> mVisibleTargets;
    /// The rays of this frame.
    int mTotalCast = 0;
    RoutineHandle m_Search;
};

}  // namespace BW
