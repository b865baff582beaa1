#pragma once

#include "data/events/ProgressEvents.h"
#include "ui/views/items/CurrencyInvSelect.h"

namespace Engine {
class Label;
}

namespace BW::UI {

/// One currency's icon and the amount that the player holds, kept up to date.
class CurrencyInvView final : public CurrencyInvSelect {
public:
    static void Describe(Fields<CurrencyInvView>& fields);

    void Init(int currencyId, Action<> callback = {}) override;
    void Hide() override;
    void Refresh();
    Ref<Label> TxtValue() const { return m_TxtValue; }

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCurrencyChanged(CurrencyChangedEvent event);

    Ref<Label> m_TxtValue;
};

}  // namespace BW::UI
