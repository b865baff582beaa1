/*
 * Decides whether a toggle may go off, and switches off the rest when one goes on, over a member
 * list that the toggles themselves fill and empty.
 */
#include "engine/canvas/controls/ToggleGroup.h"

namespace Engine {

REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
    fields.Add("allowSwitchOff", &ToggleGroup::m_AllowSwitchOff);
}

Ref<Toggle> ToggleGroup::Chosen() const {
    const auto found = std::ranges::find_if(m_Members, [](const Ref<Toggle>& member) { return member->IsOn(); });
    return found == m_Members.end() ? nullptr : *found;
}

void ToggleGroup::SwitchAllOff() {
    // MaySwitchOff would refuse the last one that is on, so the permission is lent for the call
    // and then put back.
    const bool allowed = std::exchange(m_AllowSwitchOff, true);
    SwitchOffAllBut(nullptr, true);
    m_AllowSwitchOff = allowed;
}

bool ToggleGroup::MaySwitchOff(const Toggle& toggle) const {
    const auto isAnotherOn = [&](const Ref<Toggle>& member) { return member != &toggle && member->IsOn(); };
    return m_AllowSwitchOff || std::ranges::any_of(m_Members, isAnotherOn);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // Walks a copy, since a listener may enable, disable or regroup toggles and so change the
    // list.
    for (const Ref<Toggle>& member : List<Ref<Toggle>>(m_Members)) {
        if (kept && !kept->IsOn()) return;  // A listener has chosen another.
        if (member && member != kept) member->Switch(false, notify);
    }
}

}  // namespace Engine
