/*
 * Lays out the active children as a table, in groups that are either rows or columns. Init deals
 * the children into groups and measures the spans, Target turns a group and an index into a
 * position, and Put moves a child there. Align does this at once, while AlignByTweener records
 * start and end points and lets SetProgress move the children. Put also widens the stored bounds,
 * from which AutoResizeContent sizes the component's own rectangle.
 */
#include "ui/layout/TableAlignmentUI.h"

#include "engine/canvas/RectTransform.h"
#include "framework/scene/RectExtension.h"

namespace Orvik::Components {

REGISTER_COMPONENT(TableAlignmentUI);

void TableAlignmentUI::Describe(Fields<TableAlignmentUI>& fields) {
    fields.Base<MyAlignment>();
    fields.Add("tableLayoutType", &TableAlignmentUI::tableLayoutType);
    fields.Add("alignmentType", &TableAlignmentUI::alignmentType);
    fields.Add("reverseY", &TableAlignmentUI::reverseY);
    fields.Add("maxRow", &TableAlignmentUI::maxRow);
    fields.Add("maxColumn", &TableAlignmentUI::maxColumn);
    fields.Add("columnDistance", &TableAlignmentUI::columnDistance);
    fields.Add("rowDistance", &TableAlignmentUI::rowDistance);
    fields.Add("m_AutoResizeContentX", &TableAlignmentUI::m_AutoResizeContentX);
    fields.Add("m_AutoResizeContentY", &TableAlignmentUI::m_AutoResizeContentY);
    fields.Add("m_ContentSizeBonus", &TableAlignmentUI::m_ContentSizeBonus);
    fields.Add("m_IgnoredObjects", &TableAlignmentUI::m_IgnoredObjects);
}

void TableAlignmentUI::OnEnable() {
    // The bounds only grow while children are placed, so this is where they start again from the
    // origin.
    m_ChildTopRight = m_ChildBotLeft = {};
    AutoResizeContent();
}

void TableAlignmentUI::Init() {
    // The reference writes the raised limit back to the field, so that the modulo below never
    // divides by zero and GroupSize agrees with the dealing.
    int& limit = FillsRows() ? maxColumn : maxRow;
    limit = std::max(limit, 1);

    int count = 0;
    childrenGroup.clear();
    for (const Ref<SceneObject>& child : ActiveChildren()) {
        if (m_IgnoredObjects.Contains(child)) continue;
        // Seven children with a limit of 3 make groups of 3, 3 and 1.
        if (count++ % limit == 0) childrenGroup.emplace_back();
        childrenGroup.back().push_back(child);
    }

    m_Width = m_Height = 0;
    // With no children there are no groups, and the division below would be by zero.
    if (count == 0) return;
    const int groups = childrenGroup.Count();
    const int perGroup = (count + groups - 1) / groups;
    m_Width = columnDistance * static_cast<float>((FillsRows() ? perGroup : groups) - 1);
    m_Height = rowDistance * static_cast<float>((FillsRows() ? groups : perGroup) - 1);
}

std::optional<Vec2> TableAlignmentUI::Target(int group, int index) const {
    const auto last = static_cast<float>(childrenGroup[group].Count() - 1);
    float origin = 0;
    if (alignmentType == Alignment::Center) {
        // A short last group stays on the grid of the full ones.
        origin = (group > 0 ? static_cast<float>(GroupSize() - 1) : last) / 2;
    } else if (alignmentType == (FillsRows() ? Alignment::Right : Alignment::Top)) {
        // The last child stands at 0 and the earlier ones at negative steps.
        origin = last;
    } else if (alignmentType != (FillsRows() ? Alignment::Left : Alignment::Bottom)) {
        return std::nullopt;
    }

    const float steps = static_cast<float>(index) - origin;
    if (!FillsRows()) return Vec2(columnDistance * static_cast<float>(group) - m_Width / 2, rowDistance * steps);
    // Three rows 50 apart have a height of 100 and give y -50, 0 and 50; `reverseY` flips these,
    // so that row 0 is at 50. Columns ignore the flag.
    const float y = rowDistance * static_cast<float>(group) - m_Height / 2;
    return Vec2(columnDistance * steps, reverseY ? -y : y);
}

void TableAlignmentUI::Align() {
    Init();
    for (int group = 0; group < childrenGroup.Count(); ++group) {
        for (int i = 0; i < childrenGroup[group].Count(); ++i) {
            SceneObject& child = *childrenGroup[group][i];
            // A child without a target is put where it already is, so that it still counts in the
            // bounds.
            Put(child, Target(group, i).value_or(child.GetComponent<RectTransform>()->AnchoredPosition()));
        }
    }
    AutoResizeContent();
}

void TableAlignmentUI::AlignByTweener(Action<> onFinish, std::optional<Curve> curve) {
    Init();
    // A curve given here stays in force for later calls that give none.
    if (curve) animCurve = std::move(curve);

    m_Moves.clear();
    for (int group = 0; group < childrenGroup.Count(); ++group) {
        for (int i = 0; i < childrenGroup[group].Count(); ++i) {
            Move& move = m_Moves.emplace_back(Move{childrenGroup[group][i]});
            if (const std::optional<Vec2> target = Target(group, i)) {
                // The start is read at the call, so a new tween begins where an interrupted one
                // had brought the child.
                move.from = {move.child->GetComponent<RectTransform>()->AnchoredPosition(), 0};
                move.to = {*target, 0};
            }
        }
    }
    mTweener.Kill();
    mTweener = Tweens::Progress(this, tweenTime, Bind(this, &TableAlignmentUI::SetProgress)).OnComplete(onFinish);
}

void TableAlignmentUI::SetProgress(float progress) {
    for (const Move& move : m_Moves) {
        // A child may be gone before the tween ends.
        if (move.child) Put(*move.child, Vec2(PositionAt(move, progress)));
    }
    AutoResizeContent();
}

void TableAlignmentUI::Put(SceneObject& child, Vec2 position) {
    RectTransform& rect = *child.GetComponent<RectTransform>();
    rect.SetAnchoredPosition(position);
    m_ChildTopRight = glm::max(m_ChildTopRight, TransformExtension::TopRight(rect));
    m_ChildBotLeft = glm::min(m_ChildBotLeft, TransformExtension::BotLeft(rect));
}

void TableAlignmentUI::AutoResizeContent() {
    if (!m_AutoResizeContentX && !m_AutoResizeContentY) return;
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    const Vec2 size = m_ChildTopRight - m_ChildBotLeft + m_ContentSizeBonus;
    // The mix chooses by axis: an axis whose flag is off keeps its present size.
    rect->SetSizeDelta(glm::mix(rect->SizeDelta(), size, glm::bvec2(m_AutoResizeContentX, m_AutoResizeContentY)));
}

}  // namespace Orvik::Components
