#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

class Button;
class Label;

/// Shows one of several texts, and opens a list of them all when it is clicked.
class DropDown final : public Control {
public:
    static void Describe(Fields<DropDown>& fields);

    const List<std::string>& Options() const { return m_Options; }
    void SetOptions(List<std::string> options);

    /// The index of the chosen option. Setting it clamps, and reports a change before it returns.
    int Value() const { return m_Value; }
    void SetValue(int value);

    bool IsOpen() const { return m_List->Owner().IsActiveSelf(); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    Event<int> onValueChanged;

private:
    void OnCreate() override;
    void OnDisable() override;
    int Clamped(int index) const;
    void AddRow(int index);
    void ShowCaption();

    List<std::string> m_Options;
    int m_Value = 0;

    /// The text that shows the choice.
    Ref<Label> m_Caption;

    /// Active while it is open.
    Ref<RectTransform> m_List;

    /// Inside the list: a button that closes it, and an inactive one with a text, which is cloned for each option.
    Ref<Button> m_Backdrop;
    Ref<Button> m_Row;
    List<Ref<Button>> m_Rows;
};

}  // namespace Engine
