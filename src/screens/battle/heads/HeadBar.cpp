/*
 * Adds a hit-point bar to the head display of its base: Init starts the bar full, and later
 * changes move the value against that same maximum.
 */
#include "screens/battle/heads/HeadBar.h"

#include "ui/widgets/ProgressBar.h"

namespace BW::UI {

REGISTER_COMPONENT(HeadBar);

void HeadBar::Describe(Fields<HeadBar>& fields) {
    fields.Base<CharacterCanvasHeadHud>();
    fields.Add("m_HealthBar", &HeadBar::m_HealthBar);
}

void HeadBar::Init(Ref<SceneObject> target, float height, float maxHP) {
    Init(std::move(target), height);
    m_HealthBar->SetMax(maxHP);
    m_HealthBar->SetValue(maxHP);
}

void HeadBar::ChangeHP(float value) {
    m_HealthBar->SetValue(value);
}

}  // namespace BW::UI
