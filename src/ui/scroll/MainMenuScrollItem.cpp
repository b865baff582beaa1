/*
 * Switches a page's m_Main object on and off, and puts off its Commit: Stage enables the
 * component, and the next OnUpdate commits and disables it again.
 */
#include "ui/scroll/MainMenuScrollItem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"

namespace Orvik::Components {

void MainMenuScrollItem::Describe(Fields<MainMenuScrollItem>& fields) {
    fields.Add("m_Main", &MainMenuScrollItem::m_Main);
    fields.Add("m_MainCanvas", &MainMenuScrollItem::m_MainCanvas);
}

bool MainMenuScrollItem::Showed() const {
    return m_Main->Owner().IsActiveSelf();
}

void MainMenuScrollItem::Show() {
    m_Main->Owner().SetActive(true);
}

void MainMenuScrollItem::Hide() {
    m_Main->Owner().SetActive(false);
}

RectTransform& MainMenuScrollItem::Rect() const {
    return *GetComponent<RectTransform>();
}

void MainMenuScrollItem::Stage() {
    m_Staged = true;
    SetEnabled(true);
}

void MainMenuScrollItem::OnUpdate() {
    if (CommitStaged() && !m_Staged) SetEnabled(false);
}

bool MainMenuScrollItem::CommitStaged() {
    // The flag is cleared before Commit runs, so a Stage called from inside Commit is kept, and
    // OnUpdate then leaves the component enabled.
    if (!std::exchange(m_Staged, false)) return false;
    Commit();
    return true;
}

}  // namespace Orvik::Components
