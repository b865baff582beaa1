/*
 * Draws a talent node from a copy of its data and reports presses through a stored callback. Two
 * conditions drive the look: being unlocked swaps the lock for the icon, and having a level above
 * 0 as well makes the node active. Init has to run again after a level changes, because the copy
 * does not follow its source.
 */
#include "ui/views/equipment/TalentModView.h"

#include "data/settings/AssetsCollection.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"

namespace BW::UI {

REGISTER_COMPONENT(TalentModView);

void TalentModView::Describe(Fields<TalentModView>& fields) {
    fields.Add("m_ImgBackground", &TalentModView::m_ImgBackground);
    fields.Add("m_ImgIcon", &TalentModView::m_ImgIcon);
    fields.Add("m_ImgLock", &TalentModView::m_ImgLock);
    fields.Add("m_TxtLevel", &TalentModView::m_TxtLevel);
    fields.Add("m_BtnSelect", &TalentModView::m_BtnSelect);
    fields.Add("m_ImgSelected", &TalentModView::m_ImgSelected);
    fields.Add("m_SptActiveBg", &TalentModView::m_SptActiveBg);
    fields.Add("m_SptInactiveBg", &TalentModView::m_SptInactiveBg);
}

void TalentModView::OnValidate() {
    // The lock is black at about 61% opacity, and this overrides any colour set on the image by
    // hand.
    m_ImgLock->SetColor(Color::Black().WithAlpha(155.0f / 255));
}

void TalentModView::OnStart() {
    m_BtnSelect->onClick.Add(this, &TalentModView::BtnSelect_Pressed);
}

void TalentModView::Init(TalentMod node, bool unlocked, Action<TalentModView&> onSelected) {
    m_TalentMod = node;
    m_OnSelected = std::move(onSelected);

    m_ImgIcon->SetSprite(AssetsCollection::Instance().iconMods.GetAsset(node.mod - 1));
    m_ImgIcon->Owner().SetActive(unlocked);
    m_ImgLock->Owner().SetActive(!unlocked);
    // A node with a single level has no progress worth showing, so its label is switched off.
    m_TxtLevel->SetEnabled(node.maxLevel > 1);
    m_TxtLevel->SetText(unlocked ? Format("{0}/{1}", node.level, node.maxLevel) : "");

    // An unlocked node at level 0 of 3 reads "0/3" but keeps the inactive background.
    const bool active = unlocked && node.level > 0;
    m_ImgSelected->Owner().SetActive(active);
    m_ImgBackground->SetSprite(active ? m_SptActiveBg : m_SptInactiveBg);
}

}  // namespace BW::UI
