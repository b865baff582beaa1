#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace Orvik::Components {

/// The side of a target on which something is placed.
enum class PointerAlignment { TopLeft, Top, TopRight, Left, Center, Right, BotLeft, Bot, BotRight };

/// An arrow and a message box that place themselves beside a control. With `postValidate` they follow it for a few
/// frames, while a layout settles.
class MessageWithPointer final : public Component {
public:
    static void Describe(Fields<MessageWithPointer>& fields);

    Ref<RectTransform> RectMessage() const { return mRectMessage; }
    Ref<RectTransform> RectPointer() const { return mRectPointer; }

    void PointToTarget(Ref<RectTransform> target, PointerAlignment alignment, float offset, bool postValidate = true);

    /// Without a target the box goes to the origin.
    void MessageToTarget(Ref<RectTransform> target, std::string message, PointerAlignment alignment, Vec2 size,
                         float offset, bool postValidate = true);

    int id = 0;

private:
    Routine IEFollow(Ref<RectTransform> rect, Ref<RectTransform> target, PointerAlignment alignment, float offset);

    Ref<RectTransform> mRectMessage;
    Ref<Label> mTxtMessage;
    Ref<RectTransform> mRectPointer;
    RoutineHandle m_PointerFollowing;
    RoutineHandle m_MessageFollowing;
};

}  // namespace Orvik::Components
