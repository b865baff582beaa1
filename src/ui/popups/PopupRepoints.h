#pragma once

#include "ui/popups/MessagePopup.h"

namespace Engine {
class RectTransform;
}

namespace Orvik::Components {
class SimpleTMPButton;
}

namespace BW::UI {

class CostView;

/// A dialog with a price. When that is nothing, it asks for a video instead.
class PopupRepoints final : public MessagePopup {
public:
    static void Describe(Fields<PopupRepoints>& fields);

    void Ini(int currencyId, int cost, Shared<Message> message);
    void BtnYesAds_Pressed();

private:
    void OnStart() override;

    Ref<SimpleTMPButton> m_BtnYesAds;
    List<Ref<CostView>> m_CostViews;
    Ref<RectTransform> m_CostViewsContainer;
};

}  // namespace BW::UI
