/*
 * Edits a line of text with keys polled from Input each frame, between BeginEdit and EndEdit.
 * Typed keys, like outside callers, go through SetText, which applies the limit, refreshes the
 * label and placeholder, and reports a change.
 */
#include "engine/canvas/controls/TextField.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "engine/platform/Input.h"
#include "engine/text/Unicode.h"

namespace Engine {

namespace {

constexpr float kBlinkSeconds = 1;

}  // namespace

REGISTER_COMPONENT(TextField);

void TextField::Describe(Fields<TextField>& fields) {
    fields.Base<Control>();
    fields.Add("text", &TextField::m_Text);
    fields.Add("limit", &TextField::m_Limit);
    fields.Add("label", &TextField::m_Label);
    fields.Add("placeholder", &TextField::m_Placeholder);
}

void TextField::SetText(std::string_view text) {
    // A limit of 0 or less means none.
    std::string allowed = m_Limit > 0 ? FirstCharacters(text, m_Limit) : std::string(text);
    if (allowed == m_Text) return;
    m_Text = std::move(allowed);
    Show();
    onValueChanged.Raise(m_Text);
}

void TextField::BeginEdit() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_Editing = true;
    m_IdleTime = 0;
    Input::SetTextEntry(true);
}

void TextField::EndEdit() {
    // Clearing the flag first makes a second call do nothing, even one from an onEndEdit listener.
    if (!std::exchange(m_Editing, false)) return;
    Input::SetTextEntry(false);
    if (m_Label) m_Label->ShowCaret(false);
    onEndEdit.Raise(m_Text);
}

void TextField::OnAssembled() {
    Control::OnAssembled();
    if (!m_Label) m_Label = Owner().GetComponentInChildren<Label>();
    // Typed markup is then shown as plain characters.
    m_Label->SetRichText(false);
    m_Label->SetWrap(false);
    Show();
}

void TextField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void TextField::OnUpdate() {
    if (!m_Editing) return;
    if (!IsInteractable()) return EndEdit();

    m_IdleTime += Time::UnscaledDelta();
    // The caret shows for the first half of each second, and Type resets the time so that it stays
    // visible during typing.
    m_Label->ShowCaret(std::fmod(m_IdleTime, kBlinkSeconds) < kBlinkSeconds / 2);
    for (const char32_t key : Unicode::Decode(Input::TypedText())) {
        // A line break ends the edit partway through the loop, and the keys after it are dropped.
        if (m_Editing) Type(key);
    }
}

void TextField::Type(char32_t key) {
    m_IdleTime = 0;
    if (key == '\n') {
        EndEdit();
    } else if (key == '\b') {
        // Counts characters, not bytes, so a character of several bytes goes as one; on empty text
        // the count stays at 0.
        SetText(FirstCharacters(m_Text, std::max(CharacterCount(m_Text) - 1, 0)));
    } else if (!Unicode::IsControl(key)) {
        SetText(m_Text + Unicode::Encode({&key, 1}));
    }
}

void TextField::Show() {
    m_Label->SetText(m_Text);
    if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty());
}

}  // namespace Engine
