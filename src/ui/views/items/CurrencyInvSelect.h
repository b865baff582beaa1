#pragma once

#include "data/ids/IDs.h"
#include "framework/Namespaces.h"

namespace Engine {
class Image;
}

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

/// One currency's icon in an inventory strip, as a button.
class CurrencyInvSelect : public Component {
public:
    static void Describe(Fields<CurrencyInvSelect>& fields);

    /// The button works only with a callback, and keeps the one that it had at its first frame.
    virtual void Init(int currencyId, Action<> callback = {});
    virtual void Hide();
    void RefreshBackground() {}
    IDs::Currency Currency() const { return m_Currency; }

protected:
    void OnValidate() override;
    void OnStart() override;

    bool m_Initialized = false;

private:
    void ShowIcon();

    IDs::Currency m_Currency{};
    Ref<Image> m_ImgIcon;

    /// The box that the icon is fitted into, unless it is zero.
    Vec2 m_FixedIconSize;
    Ref<JustButton> m_BtnSelect;
    Action<> m_ButtonCallback;
};

}  // namespace BW::UI
