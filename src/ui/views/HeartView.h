#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace BW::UI {

/// One life on the heads-up display: a heart or a shield, lit or spent.
class HeartView final : public Component {
public:
    static void Describe(Fields<HeartView>& fields);

    void Switch(bool isShield, bool on);

private:
    void OnValidate() override;

    Ref<Image> m_Img;
    Asset<Sprite> m_Life;
    Asset<Sprite> m_Shield;
    Color m_OnColor;
    Color m_OffColor;
};

}  // namespace BW::UI
