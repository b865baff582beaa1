/*
 * Sizes a scroll content to enclose its children, can centre them in it, and moves it to show a
 * chosen child. AutoSize gathers m_Children and the two corners that the other methods build on,
 * so it must run before MoveContentToChild.
 */
#include "ui/scroll/ContentRectSizeFilter.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "framework/scene/RectExtension.h"

namespace Orvik::Components {

REGISTER_COMPONENT(ContentRectSizeFilter);

Vec2 ContentPositionShowing(const RectTransform& content, const RectTransform& child) {
    // The child's offset from the content's pivot, negated. With height 1000, pivot 1, anchor 0.5
    // and child y at -300, the child lies 800 below the pivot, and the result is 500 + 300 = 800.
    return content.Size() * (content.Pivot() - child.AnchorMax()) - child.AnchoredPosition();
}

void ContentRectSizeFilter::Describe(Fields<ContentRectSizeFilter>& fields) {
    fields.Add("m_Content", &ContentRectSizeFilter::m_Content);
    fields.Add("m_mMinTweenTime", &ContentRectSizeFilter::m_mMinTweenTime);
    fields.Add("m_mMaxTweenTime", &ContentRectSizeFilter::m_mMaxTweenTime);
    fields.Add("m_TransitionSpeed", &ContentRectSizeFilter::m_TransitionSpeed);
    fields.Add("m_ChildPosOffset", &ContentRectSizeFilter::m_ChildPosOffset);
    fields.Add("m_ContentSizeBonus", &ContentRectSizeFilter::m_ContentSizeBonus);
}

void ContentRectSizeFilter::AutoSize() {
    if (m_Children.Count() != m_Content->Owner().ChildCount()) {
        m_Children.clear();
        for (const Ref<SceneObject>& child : m_Content->Owner().Children()) {
            m_Children.push_back(child->GetComponent<RectTransform>());
        }
    }
    // The corners start at zero, so the box always includes the origin: a child from y -300 to -50
    // gives a height of 300, not 250. Without children only the bonus remains.
    m_ChildTopRight = m_ChilBotLeft = {};
    for (const Ref<RectTransform>& child : m_Children) {
        m_ChildTopRight = glm::max(m_ChildTopRight, TransformExtension::TopRight(*child));
        m_ChilBotLeft = glm::min(m_ChilBotLeft, TransformExtension::BotLeft(*child));
    }
    m_Content->SetSize(m_ChildTopRight - m_ChilBotLeft + m_ContentSizeBonus);
}

void ContentRectSizeFilter::RepositionChildren() {
    AutoSize();
    // The bonus cancels out and leaves the middle of the box. For y from -300 to 0 and a bonus of
    // 40, the size is 340 and the offset 0 - 170 + 20 = -150, so the children rise by 150.
    const Vec2 offset = m_ChildTopRight - m_Content->Size() / 2.0f + m_ContentSizeBonus / 2.0f;
    for (const Ref<RectTransform>& child : m_Children) child->SetAnchoredPosition(child->AnchoredPosition() - offset);
    AutoSize();
}

void ContentRectSizeFilter::MoveContentToChild(int index, bool smooth) {
    if (!m_Children.HasIndex(index)) return Log::Error("Index is invalid");
    m_Index = index;
    const Vec2 from = m_Content->AnchoredPosition();
    const Vec2 target = ContentPositionShowing(*m_Content, *m_Children[m_Index]) - m_ChildPosOffset;
    if (!smooth) return m_Content->SetAnchoredPosition(target);

    // The speed counts units per frame: 600 units at 20 a frame take 30 frames, or 0.5 seconds at
    // 60 frames a second. Zero is tested before the clamp, which could raise it to the minimum
    // time.
    const float time = glm::distance(from, target) * Time::Delta() / m_TransitionSpeed;
    if (time == 0) return;
    Tweens::KillAllOf(this);
    Tweens::Value(this, from.y, target.y, Math::Clamp(time, m_mMinTweenTime, m_mMaxTweenTime), [this](float y) {
        // Only y glides; x keeps its value until completion sets the whole target.
        m_Content->SetAnchoredPosition({m_Content->AnchoredPosition().x, y});
    }).OnComplete([this, target] { m_Content->SetAnchoredPosition(target); });
}

}  // namespace Orvik::Components
