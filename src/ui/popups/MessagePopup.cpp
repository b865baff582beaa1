/*
 * Fills one reusable popup from a Message and runs the action that belongs to the player's choice.
 * InitMessage sets texts, buttons, size and lock; a press on yes or no records the choice and
 * closes through the panel stack. The chosen action runs in AfterHiding, once the popup is gone,
 * whereas the additional action runs at the press.
 */
#include "ui/popups/MessagePopup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Label.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

REGISTER_COMPONENT(MessagePopup);

Shared<MessagePopup::Message> MessagePopup::Message::LocFeaturekMessage() {
    // The yes action does nothing but must not be null, since a null action hides its button, as
    // it does for no.
    const auto message = MakeShared<Message>("MESSAGE", "THIS FEATURE IS NOT UNLOCKED!", [] {}, nullptr);
    message->yesActionLabel = "OK";
    message->allowIgnore = true;
    message->popupSize = {800, 400};
    return message;
}

void MessagePopup::Describe(Fields<MessagePopup>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("mMainRect", &MessagePopup::mMainRect);
    fields.Add("mTxtTitle", &MessagePopup::mTxtTitle);
    fields.Add("mTxtContent", &MessagePopup::mTxtContent);
    fields.Add("mBtnYes", &MessagePopup::mBtnYes);
    fields.Add("mBtnNo", &MessagePopup::mBtnNo);
    fields.Add("mBtnAdditionalDo", &MessagePopup::mBtnAdditionalDo);
    fields.Add("m_MinSize", &MessagePopup::m_MinSize);
}

void MessagePopup::InitMessage(Shared<Message> message) {
    mMessage = message;
    // An empty title or content leaves the label's present text standing.
    if (!message->title.empty()) mTxtTitle->SetText(message->title);
    if (!message->content.empty()) mTxtContent->SetText(message->content);
    mTxtContent->SetAlignment(message->contentAignment);

    SetUpButton(mBtnYes, !!message->yesAction, message->yesActionLabel, "YES", &MessagePopup::OnBtnYes_Pressed);
    SetUpButton(mBtnNo, !!message->noAction, message->noActionLabel, "NO", &MessagePopup::OnBtnNo_Pressed);
    SetUpButton(mBtnAdditionalDo, !!message->additionalAction, message->additionalActionLabel, "DO SOMETHING",
                &MessagePopup::OnBtnAdditionalDo_Pressed);

    // A size of zero on both axes keeps the current rect. Otherwise each axis is raised to its
    // minimum: 800 by 400 with a minimum of 900 by 300 gives 900 by 400.
    if (!Math::IsZero({message->popupSize, 0})) {
        message->popupSize = glm::max(message->popupSize, m_MinSize);
        mMainRect->SetSizeDelta(message->popupSize);
    }
    if (btnBack) btnBack->Owner().SetActive(message->allowIgnore);
    Lock(message->lockPopup);
}

void MessagePopup::SetUpButton(Ref<SimpleTMPButton> button, bool shown, const std::string& label,
                               std::string_view defaultLabel, void (MessagePopup::*handler)()) {
    if (!button) return;
    // The popup is set up again for every message, and handlers left over would run a second time
    // on one press.
    button->onClick.Clear();
    button->Owner().SetActive(shown);
    if (!shown) return;
    button->onClick.Add(this, handler);
    button->LabelTMP()->SetText(label.empty() ? std::string(defaultLabel) : label);
}

void MessagePopup::OnBtnAdditionalDo_Pressed() {
    mMessage->additionalAction();
    TesselonPanel::Back();
}

void MessagePopup::Back() {
    // Without allowIgnore a back request does nothing, so the popup waits for a button.
    if (mMessage->allowIgnore) Close(Choice::Ignore);
}

void MessagePopup::Close(Choice choice) {
    mCurrentChoice = choice;
    // The stack refuses to pop a locked panel, so the lock has to go before Back.
    Lock(false);
    // Calls the base version, since this class's own Back would ask allowIgnore and come back here
    // with Ignore.
    TesselonPanel::Back();
}

void MessagePopup::AfterHiding() {
    TesselonPanel::AfterHiding();

    // Let go of the message first, as its action may open this popup with another.
    const Shared<Message> message = std::exchange(mMessage, MakeShared<Message>());
    // Copied before an action runs, for the same reason as the message. Ignore matches neither
    // line below, so no action follows.
    const Choice choice = mCurrentChoice;
    if (choice == Choice::Yes) message->yesAction();
    if (choice == Choice::No) message->noAction();
}

}  // namespace BW::UI
