#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Label;
}

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

class CostView;

/// The box that explains a talent node, with the button that spends a point on it.
class WidgetInfoTalent final : public Component {
public:
    static void Describe(Fields<WidgetInfoTalent>& fields);

    void Init(std::string description, Action<> onAddPoint);
    void UpdateCost(int currencyId, int cost);
    Ref<JustButton> BtnAddPoint() const { return m_BtnAddPoint; }

private:
    void OnStart() override;

    Ref<Label> m_TxtDescription;
    Ref<JustButton> m_BtnAddPoint;
    Ref<CostView> m_CostView;
    Action<> m_AddPointCallback;
};

}  // namespace BW::UI
