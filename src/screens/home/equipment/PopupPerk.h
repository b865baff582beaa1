#pragma once

#include "data/equipment/EquipmentItemData.h"
#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
}  // namespace Engine

namespace Orvik::Components {
class ImageWithTextTMP;
class SimpleTMPButton;
}  // namespace Orvik::Components

namespace BW::UI {

class CostView;

/// One perk of a weapon, with its stat lines, and a button that draws another for gold.
class PopupPerk final : public TesselonPanel {
public:
    // Box heights for one to four stat lines.
    static constexpr int HEIGHT_1 = 730;
    static constexpr int HEIGHT_2 = 840;
    static constexpr int HEIGHT_3 = 950;
    static constexpr int HEIGHT_4 = 1060;

    static void Describe(Fields<PopupPerk>& fields);

    using PanelController::Init;

    void Init(Shared<EquipmentItemData> pEquipmentData, Shared<WeaponPerkDefinition> pPerkDef);
    Ref<SimpleTMPButton> BtnReroll() const { return m_BtnReroll; }

private:
    void OnStart() override;
    void BtnReroll_Pressed();
    void FitBoxToLines(int lines);

    Ref<RectTransform> m_MainBox;
    Ref<Image> m_ImgIcon;
    Ref<Label> m_TxtName;
    Ref<Label> m_TxtGroup;
    Ref<Label> m_TxtDescription;
    Ref<SimpleTMPButton> m_BtnReroll;
    Ref<CostView> m_CostView;

    /// Item 0 is the template.
    List<Ref<ImageWithTextTMP>> m_ModViews;

    Shared<WeaponPerkDefinition> m_Definition;
    Shared<EquipmentItemData> m_EquipmentData;
};

}  // namespace BW::UI
