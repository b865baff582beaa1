/*
 * Passes text, colour and font size on to a label, and starts the pop-up through the animator's
 * "Show" trigger; both references must be filled before any of these calls.
 */
#include "screens/battle/floating/HeadText.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Label.h"

namespace BW::UI {

REGISTER_COMPONENT(HeadText);

void HeadText::Describe(Fields<HeadText>& fields) {
    fields.Add("m_Text", &HeadText::m_Text);
    fields.Add("m_Animator", &HeadText::m_Animator);
}

void HeadText::SetText(std::string text) {
    m_Text->SetText(std::move(text));
}

void HeadText::SetColor(const Color& color) {
    m_Text->SetColor(color);
}

void HeadText::SetSize(float fontSize) {
    m_Text->SetFontSize(fontSize);
}

void HeadText::Show() {
    m_Animator->SetTrigger("Show");
}

}  // namespace BW::UI
