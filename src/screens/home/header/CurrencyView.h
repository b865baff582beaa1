#pragma once

#include "data/events/ProgressEvents.h"
#include "data/ids/IDs.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

/// A counter of the home header: a currency's icon, the amount held, and a shortcut to where more is to be had.
class CurrencyView final : public Component {
public:
    static void Describe(Fields<CurrencyView>& fields);

    void Init(int currency);
    void Refresh();
    void RegisterEvents();
    void UnregisterEvents();
    void BtnShortCut_Pressed();

    IDs::Currency Currency() const { return m_Currency; }

private:
    void OnValidate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { UnregisterEvents(); }
    void OnCurrencyChanged(CurrencyChangedEvent event);

    IDs::Currency m_Currency = IDs::CURRENCY_G_COIN;
    Ref<Image> mImgIcon;
    Ref<Label> mTxtValue;

    /// May be absent.
    Ref<JustButton> mBtnShortcut;

    /// In canvas units.
    float m_IconMaxWidth = 50;
    bool m_RegisteredEvents = false;
    bool m_Initialized = false;
};

}  // namespace BW::UI
