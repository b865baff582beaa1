/*
 * Shows a reward icon with its range of amounts as text.
 */
#include "ui/views/items/TimeChestRewardView.h"

#include "engine/canvas/Sprite.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"

namespace BW::UI {

REGISTER_COMPONENT(TimeChestRewardView);

void TimeChestRewardView::Describe(Fields<TimeChestRewardView>& fields) {
    fields.Add("m_ImgIcon", &TimeChestRewardView::m_ImgIcon);
    fields.Add("m_TxtValue", &TimeChestRewardView::m_TxtValue);
}

void TimeChestRewardView::Init(Asset<Sprite> icon, int min, int max) {
    m_ImgIcon->SetSprite(std::move(icon));
    // Amounts of 2 and 5 read "2 - 5". Equal amounts, such as 3 and 3, collapse to "3", and max
    // alone is also shown if min is the larger.
    m_TxtValue->SetText(min < max ? Format("{0} - {1}", min, max) : Format("{0}", max));
}

}  // namespace BW::UI
