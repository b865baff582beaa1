#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

class Label;

/// One line that the player types. A tap starts the typing; Enter, or a press elsewhere, ends it.
class TextField : public Control {
public:
    static void Describe(Fields<TextField>& fields);

    const std::string& Text() const { return m_Text; }
    /// Cuts the text to the limit, and reports it if that is a change.
    void SetText(std::string_view text);

    /// In characters; 0 for none. It applies to the next change.
    int CharacterLimit() const { return m_Limit; }
    void SetCharacterLimit(int limit) { m_Limit = limit; }

    bool IsEditing() const { return m_Editing; }
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const PointerEvent&) override { BeginEdit(); }
    void OnDeselect() override { EndEdit(); }

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

private:
    void OnAssembled() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Type(char32_t key);
    void Show();

    std::string m_Text;
    int m_Limit = 0;

    /// The first one on or below its object, unless another was given.
    Ref<Label> m_Label;

    /// Active only while there is no text.
    Ref<SceneObject> m_Placeholder;
    bool m_Editing = false;

    /// Real seconds since the last key, by which the caret blinks.
    float m_IdleTime = 0;
};

}  // namespace Engine
