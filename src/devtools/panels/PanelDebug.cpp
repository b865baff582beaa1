/*
 * Turns three templates into finished controls for the developer panels: each Create method clones
 * one into the container, switches the clone on, names it and colours it. OnCreate hides the
 * templates and the container, so a derived panel has to show the container itself once its
 * controls are made. The controls are returned, so a caller can keep those it wants to change
 * later.
 */
#include "devtools/panels/PanelDebug.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Templates.h"
#include "framework/util/ColorHelper.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::DevTools {

REGISTER_COMPONENT(PanelDebug);

namespace {

/// The toggle's label: the first below it.
Ref<Label> LabelOf(const Toggle& toggle) {
    // Inactive objects are searched too, since the container may still be hidden while a toggle is
    // being made.
    return toggle.Owner().GetComponentInChildren<Label>(Inactive::Include);
}

/// The shown state of a toggle: its graphic and label in the colour and its inverse, swapped while it is on.
void Paint(const Toggle& toggle, const Color& color, bool on) {
    // With white, a toggle that is off has a white graphic and a label in the inverse of white;
    // switched on, the two trade places. Either part may be missing and is then skipped.
    const Color inverted = ColorExtension::Invert(color);
    if (const Ref<Graphic> graphic = toggle.TargetGraphic()) graphic->SetColor(on ? inverted : color);
    if (const Ref<Label> label = LabelOf(toggle)) label->SetColor(on ? color : inverted);
}

}  // namespace

void PanelDebug::Describe(Fields<PanelDebug>& fields) {
    fields.Base<PanelController>();
    fields.Add("m_Button", &PanelDebug::m_Button);
    fields.Add("m_Text", &PanelDebug::m_Text);
    fields.Add("m_Toggle", &PanelDebug::m_Toggle);
    fields.Add("m_Container", &PanelDebug::m_Container);
}

Color PanelDebug::OrWhite(const Color& color) {
    return color == Color::Clear() ? Color::White() : color;
}

// The templates stay inactive for good, so only their clones appear. A clone therefore has to be
// activated by the method that makes it.
void PanelDebug::OnCreate() {
    PanelController::OnCreate();
    m_Button->Owner().SetActive(false);
    m_Text->Owner().SetActive(false);
    m_Toggle->Owner().SetActive(false);
    m_Container->SetActive(false);
}

Ref<SimpleTMPButton> PanelDebug::CreateButton(std::string name, Action<> pDoSomething, Color pButtonColor) {
    const Ref<SimpleTMPButton> button = Clone(m_Button, m_Container);
    button->Owner().SetActive(true);
    button->onClick.Add(std::move(pDoSomething));
    // The object takes a copy of the name before the label takes the string itself; after that
    // move the name can no longer be relied on.
    button->Owner().SetName(name);
    const Color color = OrWhite(pButtonColor);
    if (const Ref<Image> image = button->Img()) image->SetColor(color);
    if (const Ref<Label> label = button->LabelTMP()) {
        label->SetText(std::move(name));
        label->SetColor(ColorExtension::Invert(color));
    }
    return button;
}

Ref<Toggle> PanelDebug::CreateToggle(std::string name, Action<bool> pDoSomething, bool pDefault, Color pColor) {
    const Ref<Toggle> toggle = Clone(m_Toggle, m_Container);
    toggle->Owner().SetActive(true);
    const Color color = OrWhite(pColor);
    toggle->onValueChanged.Add(std::move(pDoSomething));
    // The caller's action is added first and the repainting second. The colour is captured after
    // OrWhite, so a toggle given the clear colour is also repainted in white and its inverse.
    toggle->onValueChanged.Add(toggle, [toggle, color](bool on) { Paint(*toggle, color, on); });
    toggle->Owner().SetName(name);
    if (const Ref<Label> label = LabelOf(*toggle)) label->SetText(std::move(name));
    toggle->SetOn(pDefault);
    // Whatever the default, it starts in the colours of a toggle that is off.
    Paint(*toggle, color, false);
    return toggle;
}

Ref<Label> PanelDebug::CreateText(std::string pDisplay, Color color) {
    const Ref<Label> text = Clone(m_Text, m_Container);
    text->Owner().SetActive(true);
    // The object is named after its first text, so a label that starts empty needs a name from its
    // caller.
    text->Owner().SetName(pDisplay);
    text->SetText(std::move(pDisplay));
    text->SetColor(OrWhite(color));
    return text;
}

}  // namespace BW::DevTools
