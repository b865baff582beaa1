#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace BW::UI {

/// One currency's icon on a plate, with the amount that the player holds.
class MaterialView final : public Component {
public:
    static void Describe(Fields<MaterialView>& fields);

    void Init(int currencyId);

private:
    int m_Id = 0;
    Ref<Image> m_ImgBg;
    Ref<Image> m_ImgIcon;
    Ref<Label> m_TxtValue;
    Vec2 m_MaxBgSize;
};

}  // namespace BW::UI
