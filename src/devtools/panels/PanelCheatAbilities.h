#pragma once

#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
class TextField;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {
class BattleUpgradeView;
}

namespace BW::DevTools {

/// A developer panel of the battle: every power-up with the hero's level of it, any of which can be set directly,
/// and a number of level-up picks to deal when the panel closes.
class PanelCheatAbilities final : public TesselonPanel {
public:
    static void Describe(Fields<PanelCheatAbilities>& fields);

    static constexpr int kMaxLevelUp = 99;

    /// Lists every power-up afresh, and sets the count of level-ups back to 0.
    void Refresh();
    /// Opens the editing board beside power-up `pIndex` of the static list.
    void SelectSkill(int pIndex);
    void BtnOk_Pressed();
    void BtnCancel_Pressed();

    /// Closes it, then asks for the level-up picks that were counted.
    void Back() override;

    int LevelUpCount() const { return m_LevelUp; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    void ShowLevelUp();
    void KeepInsidePanel(RectTransform& board) const;

    Ref<SceneObject> m_SkillsViewsContainer;
    /// Item 0 is the template.
    List<Ref<BattleUpgradeView>> m_SkillsView;
    Ref<RectTransform> m_EditingSkillBoard;
    Ref<Label> m_TxtName;
    Ref<TextField> m_FldLevel;
    Ref<JustButton> m_BtnOk;
    Ref<JustButton> m_BtnCancel;
    Ref<TextField> m_InputLevel;
    Ref<Image> m_ImgIconPistol;
    Ref<Image> m_ImgIconAssaultRift;
    Ref<Image> m_ImgIconShotgun;
    Ref<Image> m_ImgIconSniperRifle;
    Ref<JustButton> m_BtnPlusLevelUp;
    Ref<JustButton> m_BtnMinusLevelUp;

    int m_SelectedIndex = 0;
    int m_LevelUp = 0;
};

}  // namespace BW::DevTools
