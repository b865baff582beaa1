#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Animator;
class Label;
}  // namespace Engine

namespace BW::UI {

/// A text on the battle's screen that pops up over a character.
class HeadText final : public Component {
public:
    static void Describe(Fields<HeadText>& fields);

    void SetText(std::string text);
    void SetColor(const Color& color);
    void SetSize(float fontSize);
    /// Plays its animation from the start.
    void Show();

private:
    Ref<Label> m_Text;
    Ref<Animator> m_Animator;
};

}  // namespace BW::UI
