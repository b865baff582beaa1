#pragma once

#include "engine/canvas/controls/Toggle.h"

namespace Engine {

/// Lets only one of the toggles that name it be on.
class ToggleGroup : public CanvasElement {
public:
    static void Describe(Fields<ToggleGroup>& fields);

    /// The member that is on, if any.
    Ref<Toggle> Chosen() const;

    /// Whether the one that is on may be switched off, leaving none.
    bool AllowsSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    /// Works whether or not that is allowed.
    void SwitchAllOff();

private:
    friend class Toggle;

    bool MaySwitchOff(const Toggle& toggle) const;
    void SwitchOffAllBut(const Toggle* kept, bool notify);

    bool m_AllowSwitchOff = false;
    List<Ref<Toggle>> m_Members;
};

}  // namespace Engine
