#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace BW::UI {

class UpgradeProgressBar;

/// One stat of an item, as a bar.
class EquipmentStatView final : public Component {
public:
    static void Describe(Fields<EquipmentStatView>& fields);

    void Init(int mod, const std::string& name, float max, float value, float ceilValue, float nextValue);

private:
    Ref<Image> m_ImgIcon;
    Ref<Label> m_TxtName;
    Ref<UpgradeProgressBar> m_StatProgressBar;
};

}  // namespace BW::UI
