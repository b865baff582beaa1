/*
 * Keeps a two-state control in step with the other members of its group. Clicks and both setters
 * end in Switch, which asks the group whether this one may go off, stores the state, has the group
 * switch off the rest, and then updates the two objects and raises the event. Enabling joins the
 * group; disabling leaves it.
 */
#include "engine/canvas/controls/Toggle.h"

#include "engine/canvas/controls/ToggleGroup.h"

namespace Engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Control>();
    fields.Add("isOn", &Toggle::m_IsOn);
    fields.Add("group", &Toggle::m_Group);
    fields.Add("whileOn", &Toggle::m_WhileOn);
    fields.Add("whileOff", &Toggle::m_WhileOff);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (m_Group) m_Group->m_Members.Remove(this);
    m_Group = group;
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!m_IsOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    JoinGroup();
    ShowState();
}

void Toggle::OnDisable() {
    Control::OnDisable();
    if (m_Group) m_Group->m_Members.Remove(this);
}

void Toggle::Switch(bool on, bool notify) {
    const bool grouped = m_Group && m_Group->IsActiveAndEnabled() && m_Group->m_Members.Contains(this);
    // Members that are already off return here while the group switches off the rest, so they
    // raise nothing.
    if (m_IsOn == on || (grouped && !on && !m_Group->MaySwitchOff(*this))) return;

    // Stored before the group acts: SwitchOffAllBut stops if the kept toggle is not on, and
    // MaySwitchOff lets the old choice go because this one is already on.
    m_IsOn = on;
    if (grouped && on) m_Group->SwitchOffAllBut(this, notify);

    // The old choice's listeners may have chosen again, and then this one has had its say.
    if (m_IsOn != on) return;
    ShowState();
    if (notify) onValueChanged.Raise(on);
}

void Toggle::JoinGroup() {
    if (!m_Group || m_Group->m_Members.Contains(this)) return;
    m_Group->m_Members.push_back(this);
    if (m_IsOn && m_Group->IsActiveAndEnabled()) m_Group->SwitchOffAllBut(this, true);
}

void Toggle::ShowState() {
    if (m_WhileOn) m_WhileOn->SetActive(m_IsOn);
    if (m_WhileOff) m_WhileOff->SetActive(!m_IsOn);
}

}  // namespace Engine
