#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace BW::UI {

/// One stat of an item as a number, with what the next upgrade makes of it.
class EquipmentBasicStatView final : public Component {
public:
    static void Describe(Fields<EquipmentBasicStatView>& fields);

    void Init(int mod, const std::string& name, float value, float nextValue);

private:
    Ref<Image> m_ImgIcon;
    Ref<Label> m_TxtName;
    Ref<Label> m_TxtValue;
};

}  // namespace BW::UI
