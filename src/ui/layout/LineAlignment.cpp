/*
 * Moves children to the places that a subclass gives through Targets. PlanMoves pairs each active
 * child with its start and target, then Align writes the targets at once, while AlignByTweener
 * walks there over time.
 */
#include "ui/layout/LineAlignment.h"

#include "engine/canvas/RectTransform.h"

namespace Orvik::Components {

void LineAlignment::Describe(Fields<LineAlignment>& fields) {
    fields.Base<MyAlignment>();
    fields.Add("autoWhenStart", &LineAlignment::autoWhenStart);
    fields.Add("lerp", &LineAlignment::lerp);
    fields.Add("moveFromRoot", &LineAlignment::moveFromRoot);
}

void LineAlignment::OnStart() {
    if (autoWhenStart) Align();
}

void LineAlignment::Align() {
    PlanMoves();
    lerp = 1;
    for (const Move& move : m_Moves) Put(*move.child, move.to);
}

void LineAlignment::AlignByTweener(Action<> onFinish, std::optional<Curve> curve) {
    if (!Owner().IsActive()) return;
    PlanMoves();
    if (curve) animCurve = std::move(curve);
    lerp = 0;

    // The old routine polls mTweener, so left running it would wait for the new tween and call the
    // earlier onFinish as well. A replaced arrangement therefore never reports its end.
    m_Waiting.Stop();
    mTweener.Kill();
    mTweener = Tweens::Progress(this, tweenTime, Bind(this, &LineAlignment::SetProgress)).SetUnscaled();
    // A curve shapes the progress in PositionAt, so the ease is for moves without one.
    if (!animCurve) mTweener.SetEase(Ease::InQuint);
    m_Waiting = StartRoutine(IEWaitForTween(std::move(onFinish)));
}

Routine LineAlignment::IEWaitForTween(Action<> onFinish) {
    co_await While([this] { return mTweener.IsRunning(); });
    onFinish();
}

List<Vec3> LineAlignment::Line(int count, Vec2 step, Vec2 origin) {
    List<Vec3> line;
    // Three places with a step of 100 and origin 1 come out at -100, 0 and 100.
    for (int i = 0; i < count; ++i) line.emplace_back(step * (static_cast<float>(i) - origin), 0);
    return line;
}

void LineAlignment::PlanMoves() {
    const List<Ref<SceneObject>> children = ActiveChildren();
    const List<Vec3> targets = Targets(children.Count());
    m_Moves.clear();
    for (const Ref<SceneObject>& child : children) {
        const Vec3 position = m_Space == Space::Local
                                  ? child->LocalPosition()
                                  : Vec3(child->GetComponent<RectTransform>()->AnchoredPosition(), 0);
        // The count before the push is this child's index, so Targets must give a place for each
        // child.
        m_Moves.push_back({child, moveFromRoot ? Vec3() : position, targets[m_Moves.Count()]});
    }
}

void LineAlignment::SetProgress(float progress) {
    lerp = progress;
    for (const Move& move : m_Moves) {
        // A child may be destroyed during the tween, so each step checks it again.
        if (move.child) Put(*move.child, PositionAt(move, lerp));
    }
}

void LineAlignment::Put(SceneObject& child, const Vec3& position) const {
    if (m_Space == Space::Local) {
        child.SetLocalPosition(position);
    } else {
        child.GetComponent<RectTransform>()->SetAnchoredPosition(Vec2(position));
    }
}

}  // namespace Orvik::Components
