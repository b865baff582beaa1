#pragma once

#include "data/skills/ActiveSkillData.h"
#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Orvik::Components {
class SimpleTMPButton;
}

namespace BW {
class HighlightVFX;
}

namespace BW::UI {

class CostView;

/// An active skill's level-up: what it does now and at the next level, and a button that pays gems for it.
/// It stays open after a level-up.
class PopupActiveSkill final : public TesselonPanel {
public:
    static void Describe(Fields<PopupActiveSkill>& fields);

    using PanelController::Init;

    void Init(Ref<ActiveSkillData> pData);

    Ref<SimpleTMPButton> BtnUpgrade() const { return m_BtnUpgrade; }
    /// The gems that the next level costs.
    int UpgradeCost() const { return m_UpgradeCost; }

    void BtnUpgrade_Pressed();

private:
    void OnStart() override;

    Ref<Image> m_ImgIcon;
    Ref<HighlightVFX> m_IconVFX;
    Ref<Label> m_TxtGroup;
    Ref<Image> m_ImgGroupIcon;
    Ref<Label> m_TxtName;
    Ref<Label> m_TxtLevel;
    Ref<Label> m_TxtDescription;
    Ref<CostView> m_UpgradeCostView;
    Ref<SimpleTMPButton> m_BtnUpgrade;
    // By skill type: attack, defence, control.
    Asset<Sprite> m_SptASAttack;
    Asset<Sprite> m_SptASDefense;
    Asset<Sprite> m_SptASControl;
    /// Seconds to charge, and charges held.
    Ref<Label> m_TxtCooldown;
    Ref<Label> m_TxtStack;

    Ref<ActiveSkillData> m_Data;
    int m_UpgradeCost = 0;
};

}  // namespace BW::UI
