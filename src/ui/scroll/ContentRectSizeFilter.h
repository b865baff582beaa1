#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class RectTransform;
}

namespace Orvik::Components {

/// The anchored position at which a scroll view's content has that child on its anchor.
Vec2 ContentPositionShowing(const RectTransform& content, const RectTransform& child);

/// Sizes a content rectangle to its children, active or not, and scrolls it to one of them.
class ContentRectSizeFilter final : public Component {
public:
    static void Describe(Fields<ContentRectSizeFilter>& fields);

    void AutoSize();

    /// Centres the children's box on the content's origin.
    void RepositionChildren();
    void MoveContentToChild(int index, bool smooth);

private:
    Ref<RectTransform> m_Content;
    float m_mMinTweenTime = 0.25f;
    float m_mMaxTweenTime = 0.75f;

    /// Units a frame.
    float m_TransitionSpeed = 10;
    Vec2 m_ChildPosOffset;
    Vec2 m_ContentSizeBonus;

    List<Ref<RectTransform>> m_Children;

    /// The child that it last scrolled to.
    int m_Index = 0;
    Vec2 m_ChildTopRight;
    Vec2 m_ChilBotLeft;
};

}  // namespace Orvik::Components
