#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Image;
}

namespace BW::UI {

/// Turns an advert button yellow, with a VIP badge, when it is enabled for a player who skips that advert.
class VipButton final : public Component {
public:
    static void Describe(Fields<VipButton>& fields);

    int vip = 2;

private:
    void OnValidate() override;
    void OnEnable() override;

    Ref<Image> m_ImgButton;
    Ref<Image> m_ImgAdsIcon;
};

}  // namespace BW::UI
