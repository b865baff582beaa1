#pragma once

#include "ui/panels/PanelController.h"

namespace Engine {
class Label;
class Toggle;
}  // namespace Engine

namespace Orvik::Components {
class SimpleTMPButton;
}

namespace BW::DevTools {

/// A developer panel, built at run time from a button, a text and a toggle template cloned into its container.
/// A control given the clear colour is white, and its label takes the inverted colour.
class PanelDebug : public PanelController {
public:
    static void Describe(Fields<PanelDebug>& fields);

    /// The clear colour (all four channels 0) stands for white.
    static Color OrWhite(const Color& color);

    Ref<SimpleTMPButton> CreateButton(std::string name, Action<> pDoSomething, Color pButtonColor);
    /// On, the label takes the colour and the graphic its inverse; off, the other way round.
    Ref<Toggle> CreateToggle(std::string name, Action<bool> pDoSomething, bool pDefault, Color pColor);
    Ref<Label> CreateText(std::string pDisplay, Color color);

protected:
    void OnCreate() override;

    Ref<SimpleTMPButton> m_Button;
    Ref<Label> m_Text;
    Ref<Toggle> m_Toggle;
    Ref<SceneObject> m_Container;
};

}  // namespace BW::DevTools
