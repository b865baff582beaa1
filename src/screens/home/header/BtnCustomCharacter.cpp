/*
 * Lights one of a list of head images and hands out the select button's click event for others to
 * listen to.
 */
#include "screens/home/header/BtnCustomCharacter.h"

#include "engine/canvas/graphics/Image.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(BtnCustomCharacter);

void BtnCustomCharacter::Describe(Fields<BtnCustomCharacter>& fields) {
    fields.Add("m_BtnSelect", &BtnCustomCharacter::m_BtnSelect);
    fields.Add("m_ImgAvatars", &BtnCustomCharacter::m_ImgAvatars);
}

Event<>& BtnCustomCharacter::onClick() const {
    return m_BtnSelect->onClick;
}

void BtnCustomCharacter::Init(int headId) {
    // Heads count from 1 and the list from 0: head 3 lights item 2, and head 0 matches no item.
    for (int i = 0; i < m_ImgAvatars.Count(); ++i) m_ImgAvatars[i]->Owner().SetActive(i == headId - 1);
}

}  // namespace BW::UI
