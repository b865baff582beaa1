#pragma once

#include "ui/layout/MyAlignment.h"

namespace Orvik::Components {

/// What rows and columns share. Their tweens run on unscaled time.
class LineAlignment : public MyAlignment {
public:
    static void Describe(Fields<LineAlignment>& fields);

    void Align() override;
    void AlignByTweener(Action<> onFinish = {}, std::optional<Curve> curve = {}) override;

    bool autoWhenStart = false;

    /// The progress of the last arrangement, from 0 to 1.
    float lerp = 0;

    /// Tweens start from the origin instead of from where the children are.
    bool moveFromRoot = false;

protected:
    /// Which position of its children a member writes.
    enum class Space { Local, Anchored };

    explicit LineAlignment(Space space) : m_Space(space) {}

    /// Where each of that many children belongs.
    virtual List<Vec3> Targets(int count) = 0;

    /// `count` positions, `step` apart, of which the one at the fractional index `origin` is at zero.
    static List<Vec3> Line(int count, Vec2 step, Vec2 origin);

private:
    void OnStart() override;

    void PlanMoves();
    void SetProgress(float progress);
    void Put(SceneObject& child, const Vec3& position) const;
    Routine IEWaitForTween(Action<> onFinish);

    Space m_Space;
    RoutineHandle m_Waiting;
};

}  // namespace Orvik::Components
