#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "framework/Namespaces.h"

namespace Orvik::Components {

/// Places the active children of its object when asked: at once, or by a short tween.
class MyAlignment : public Component {
public:
    static void Describe(Fields<MyAlignment>& fields);

    virtual void Initialize() {}
    virtual void Align() {}

    /// A curve replaces `animCurve`, for this and later arrangements.
    virtual void AlignByTweener(Action<> /*onFinish*/ = {}, std::optional<Curve> /*curve*/ = {}) {}

    float tweenTime = 0.25f;

    /// Shapes the progress, if it has more than one key.
    std::optional<Curve> animCurve;

protected:
    /// A child, where it starts and where it belongs.
    struct Move {
        Ref<SceneObject> child;
        Vec3 from;
        Vec3 to;
    };

    /// The active children, but for those that a LayoutItem leaves out, as the engine's layouts do.
    List<Ref<SceneObject>> ActiveChildren() const;

    /// Where a move has got to at that progress.
    Vec3 PositionAt(const Move& move, float progress) const;

    List<Move> m_Moves;
    Tween mTweener;
};

}  // namespace Orvik::Components
