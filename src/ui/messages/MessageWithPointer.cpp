/*
 * Places an arrow and a message box beside a control, each on a chosen side of it. Both go through
 * PlaceBeside, and can then be placed again by IEFollow over the next few frames. Each has its own
 * routine handle, so the two can point at different targets and be replaced separately.
 */
#include "ui/messages/MessageWithPointer.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Label.h"
#include "ui/messages/HoledLayerMask.h"

namespace Orvik::Components {

REGISTER_COMPONENT(MessageWithPointer);

namespace {

constexpr int kFollowFrames = 5;

/// The arrow's roll, by PointerAlignment.
constexpr float kArrowAngles[] = {45, 0, -45, 90, 0, -90, -235, 180, 235};

void PlaceBeside(RectTransform& rect, const RectTransform& target, PointerAlignment alignment, float offset) {
    const int index = static_cast<int>(alignment);
    // Reads the enum as a grid of three by three, row by row: TopRight is 2 and gives (1, 1), Bot
    // is 7 and gives (0, -1). The enum's order must therefore stay.
    const Vec2 side(index % 3 - 1, 1 - index / 3);
    CenterOn(rect, target);
    // Half of both sizes makes the edges meet, and the offset parts them. For Right, a target 200
    // wide, a rectangle 60 wide and an offset of 10 give 140.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + side * ((target.Size() + rect.Size()) / 2.0f + offset));
}

}  // namespace

void MessageWithPointer::Describe(Fields<MessageWithPointer>& fields) {
    fields.Add("mRectMessage", &MessageWithPointer::mRectMessage);
    fields.Add("mTxtMessage", &MessageWithPointer::mTxtMessage);
    fields.Add("mRectPointer", &MessageWithPointer::mRectPointer);
}

void MessageWithPointer::PointToTarget(Ref<RectTransform> target, PointerAlignment alignment, float offset,
                                       bool postValidate) {
    m_PointerFollowing.Stop();
    mRectPointer->Owner().SetActive(true);
    // Without a target the arrow is shown where it last was.
    if (!target) return;

    PlaceBeside(*mRectPointer, *target, alignment, offset);
    // At the centre the arrow keeps its earlier roll.
    if (alignment != PointerAlignment::Center) {
        mRectPointer->Owner().SetEulerAngles({0, 0, kArrowAngles[static_cast<int>(alignment)]});
    }
    SetEnabled(true);
    if (postValidate) m_PointerFollowing = StartLastingRoutine(IEFollow(mRectPointer, target, alignment, offset));
}

void MessageWithPointer::MessageToTarget(Ref<RectTransform> target, std::string message, PointerAlignment alignment,
                                         Vec2 size, float offset, bool postValidate) {
    m_MessageFollowing.Stop();
    mRectMessage->Owner().SetActive(true);
    mTxtMessage->SetText(std::move(message));
    // The size must come before the placing, which reads it.
    mRectMessage->SetSizeDelta(size);
    SetEnabled(true);
    if (!target) return mRectMessage->SetAnchoredPosition({});

    PlaceBeside(*mRectMessage, *target, alignment, offset);
    if (postValidate) m_MessageFollowing = StartLastingRoutine(IEFollow(mRectMessage, target, alignment, offset));
}

Routine MessageWithPointer::IEFollow(Ref<RectTransform> rect, Ref<RectTransform> target, PointerAlignment alignment,
                                     float offset) {
    for (int frame = 0; frame < kFollowFrames; ++frame) {
        co_await NextFrame();
        // Either rectangle may be destroyed during the wait.
        if (!target || !rect) co_return;
        PlaceBeside(*rect, *target, alignment, offset);
    }
}

}  // namespace Orvik::Components
