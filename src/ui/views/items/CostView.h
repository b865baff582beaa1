#pragma once

#include "data/events/ProgressEvents.h"
#include "data/ids/IDs.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace BW::UI {

/// A price. For stamina and parts it also shows what the player holds, and keeps that up to date.
class CostView final : public Component {
public:
    static void Describe(Fields<CostView>& fields);

    void Init(int currencyId, int cost);

    /// The currency's icon and colour.
    void Refresh();
    Ref<Label> TxtValue() const { return txtValue; }

    /// A cost of 0 reads "Free".
    bool showFree = false;
    IDs::Currency currency{};
    Ref<Image> imgIcon;
    Ref<Label> txtValue;

private:
    void OnValidate() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnCurrencyChanged(CurrencyChangedEvent event);
    std::string PriceText() const;

    int m_Cost = 0;
};

}  // namespace BW::UI
