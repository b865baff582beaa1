/*
 * Swaps one image between two sprites and two colours, so the kind of life and its state are set
 * in a single call.
 */
#include "ui/views/HeartView.h"

#include "engine/canvas/graphics/Image.h"

namespace BW::UI {

REGISTER_COMPONENT(HeartView);

void HeartView::Describe(Fields<HeartView>& fields) {
    fields.Add("m_Img", &HeartView::m_Img);
    fields.Add("m_Life", &HeartView::m_Life);
    fields.Add("m_Shield", &HeartView::m_Shield);
    fields.Add("m_OnColor", &HeartView::m_OnColor);
    fields.Add("m_OffColor", &HeartView::m_OffColor);
}

void HeartView::OnValidate() {
    // Falls back to an image on the same object, since the colour is applied through it.
    if (!m_Img) m_Img = GetComponent<Image>();
    m_Img->SetColor(m_OnColor);
}

void HeartView::Switch(bool isShield, bool on) {
    m_Img->SetSprite(isShield ? m_Shield : m_Life);
    m_Img->SetColor(on ? m_OnColor : m_OffColor);
}

}  // namespace BW::UI
