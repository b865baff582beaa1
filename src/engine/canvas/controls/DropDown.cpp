/*
 * Shows the chosen option in a caption and builds a list of buttons, one for each option, whenever
 * it opens. Closing destroys those rows again, so they exist only while the list is up. A clicked
 * row closes the list and then sets the value, which updates the caption before listeners hear of
 * it.
 */
#include "engine/canvas/controls/DropDown.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Templates.h"

namespace Engine {

REGISTER_COMPONENT(DropDown);

void DropDown::Describe(Fields<DropDown>& fields) {
    fields.Base<Control>();
    fields.Add("options", &DropDown::m_Options);
    fields.Add("value", &DropDown::m_Value);
    fields.Add("caption", &DropDown::m_Caption);
    fields.Add("list", &DropDown::m_List);
    fields.Add("backdrop", &DropDown::m_Backdrop);
    fields.Add("row", &DropDown::m_Row);
}

void DropDown::SetOptions(List<std::string> options) {
    // Closed first, as open rows carry the texts and indices of the old options.
    Close();
    m_Options = std::move(options);
    // With value 4 and three new options this gives 2; onValueChanged is not raised for it.
    m_Value = Clamped(m_Value);
    ShowCaption();
}

void DropDown::SetValue(int value) {
    value = Clamped(value);
    if (std::exchange(m_Value, value) == value) return;
    ShowCaption();
    onValueChanged.Raise(value);
}

void DropDown::Open() {
    if (IsOpen() || m_Options.empty()) return;
    for (int i = 0; i < m_Options.Count(); ++i) AddRow(i);
    // The rows are in place and the list is active before the layout settles, because the position
    // below depends on its final height.
    m_List->Owner().SetActive(true);
    Layout::Settle(m_List->Owner());

    // It hangs below the control, and is pushed up by as much as would be off the screen.
    m_List->SetAnchoredPosition({});
    // If the safe area starts at 20 and the list reaches down to -30, 50 are hidden.
    const float hidden = Screen::SafeArea().min.y - m_List->ScreenBox().min.y;
    if (hidden > 0) m_List->Owner().SetPosition(m_List->Owner().Position() + Math::kUp * hidden);
}

void DropDown::Close() {
    m_List->Owner().SetActive(false);
    // The exchange empties m_Rows before the first row is destroyed.
    for (const Ref<Button>& row : std::exchange(m_Rows, {})) {
        if (row) row->Owner().DestroyImmediately();
    }
}

void DropDown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) IsOpen() ? Close() : Open();
}

void DropDown::OnCreate() {
    m_Backdrop->onClick.Add(this, &DropDown::Close);
    ShowCaption();
}

void DropDown::OnDisable() {
    Control::OnDisable();
    if (m_List) Close();
}

int DropDown::Clamped(int index) const {
    // The lower bound is applied last, so an empty list, whose last index would be -1, gives 0.
    return std::max(std::min(index, m_Options.Count() - 1), 0);
}

void DropDown::AddRow(int index) {
    // The clone goes under the same parent as the template, and is switched on below because the
    // template is inactive.
    const Ref<Button> row = m_Rows.emplace_back(Clone(m_Row, m_Row->Owner().Parent()));
    row->Owner().SetName(m_Options[index]);
    row->Owner().GetComponentInChildren<Label>()->SetText(m_Options[index]);
    row->Owner().SetActive(true);
    row->onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
}

void DropDown::ShowCaption() {
    m_Caption->SetText(m_Options.HasIndex(m_Value) ? m_Options[m_Value] : "");
}

}  // namespace Engine
