/*
 * Switches a drag-taking component and its invisible touch catcher on and off together, as a mask
 * takes or releases the control. The catcher is made at first need and kept for later use.
 */
#include "ui/messages/HoleGrip.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/LayoutItem.h"
#include "ui/messages/HoledLayerMask.h"

namespace Orvik::Components {

REGISTER_COMPONENT(HoleGrip);

namespace {

constexpr const char* kCatcherName = "HoleGrip";

}  // namespace

void HoleGrip::HoldFor(Ref<HoledLayerMask> mask) {
    m_Mask = std::move(mask);
    const bool holds = static_cast<bool>(m_Mask);
    SetEnabled(holds);
    // A release does not build a catcher only to switch it off.
    if (holds || m_Catcher) Catcher()->SetActive(holds);
}

void HoleGrip::OnCreate() {
    // HoldFor may already have run, and its state must stand.
    if (m_Mask) return;
    SetEnabled(false);
    if (const Ref<SceneObject> copied = Owner().Find(kCatcherName)) copied->SetActive(false);
}

Ref<SceneObject> HoleGrip::Catcher() {
    // A copied control brings the child but not this reference, so the search by name prevents a
    // second catcher.
    if (!m_Catcher) m_Catcher = Owner().Find(kCatcherName);
    if (m_Catcher) return m_Catcher;

    m_Catcher = SceneObject::Create(kCatcherName, Owner());
    // First, so that the control's own children stay in front of it and keep their touches.
    m_Catcher->SetAsFirstSibling();
    m_Catcher->AddComponent<RectTransform>()->Stretch();
    // Keeps a layout on the control from giving the catcher a place of its own.
    m_Catcher->AddComponent<LayoutItem>()->ignored = true;
    const Ref<Image> image = m_Catcher->AddComponent<Image>();
    image->SetColor(Color::Clear());
    image->SetTouchable(true);
    return m_Catcher;
}

}  // namespace Orvik::Components
