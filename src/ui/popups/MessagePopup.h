#pragma once

#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace Orvik::Components {
class SimpleTMPButton;
}

namespace BW::UI {

/// The general dialog: a title, a text and up to three buttons. Push it, then call InitMessage.
class MessagePopup : public TesselonPanel {
public:
    enum class Choice { Ignore, Yes, No };

    struct Message {
        Message() = default;
        Message(Action<> yes, Action<> no) : yesAction(std::move(yes)), noAction(std::move(no)) {}
        Message(std::string heading, Action<> yes, Action<> no) : Message(std::move(heading), {}, yes, no) {}
        Message(std::string heading, std::string text, Action<> yes, Action<> no)
            : title(std::move(heading)), content(std::move(text)), yesAction(std::move(yes)), noAction(std::move(no)) {}

        /// For a feature that is still locked.
        static Shared<Message> LocFeaturekMessage();

        /// An empty text leaves the previous one.
        std::string title;
        std::string content;

        /// An empty action hides its button. Yes and no run once the popup has hidden, the third at once.
        Action<> yesAction;
        Action<> noAction;
        Action<> additionalAction;
        std::string yesActionLabel;
        std::string noActionLabel;
        std::string additionalActionLabel;

        /// Zero keeps the frame's size.
        Vec2 popupSize;

        /// It may be dismissed without a choice.
        bool allowIgnore = false;
        bool lockPopup = false;

        /// From (0, 0) for bottom left to (1, 1).
        Vec2 contentAignment{0.5f};
    };

    static void Describe(Fields<MessagePopup>& fields);

    void InitMessage(Shared<Message> message);

    void OnBtnYes_Pressed() { Close(Choice::Yes); }
    void OnBtnNo_Pressed() { Close(Choice::No); }
    void OnBtnAdditionalDo_Pressed();
    void Back() override;

protected:
    void OnEnable() override { mCurrentChoice = Choice::Ignore; }
    void AfterHiding() override;

    Ref<SimpleTMPButton> mBtnYes;

private:
    void SetUpButton(Ref<SimpleTMPButton> button, bool shown, const std::string& label, std::string_view defaultLabel,
                     void (MessagePopup::*handler)());
    void Close(Choice choice);

    Ref<RectTransform> mMainRect;
    Ref<Label> mTxtTitle;
    Ref<Label> mTxtContent;
    Ref<SimpleTMPButton> mBtnNo;
    Ref<SimpleTMPButton> mBtnAdditionalDo;
    Vec2 m_MinSize;

    Choice mCurrentChoice = Choice::Ignore;
    Shared<Message> mMessage = MakeShared<Message>();
};

}  // namespace BW::UI
