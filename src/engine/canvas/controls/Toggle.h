#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

class ToggleGroup;

/// On or off; a click flips it.
class Toggle : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return m_IsOn; }

    /// A change is reported before this returns, even by an inactive toggle. Its group's old choice reports first.
    void SetOn(bool on) { Switch(on, true); }
    void SetOnWithoutNotify(bool on) { Switch(on, false); }

    /// It is a member only while it is active and enabled.
    Ref<ToggleGroup> Group() const { return m_Group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Switch(bool on, bool notify);
    void JoinGroup();
    void ShowState();

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;

    /// Objects that are active only in one state. Either may be absent.
    Ref<SceneObject> m_WhileOn;
    Ref<SceneObject> m_WhileOff;
};

}  // namespace Engine
