#pragma once

#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Button;
class Label;
class RectTransform;
class Toggle;
}  // namespace Engine

namespace BW::UI {

class BattleUpgradeView;
class ItemView;

/// The battle's pause: the run so far, its loot and power-ups, the sound and picture switches, and the ways back to
/// the fight and to the home screen. It locks itself, so that only its own buttons leave it.
class PanelPause final : public TesselonPanel {
public:
    static void Describe(Fields<PanelPause>& fields);

    /// Shows what a power-up does, beside its item.
    void ShowSkillInfo(const BattleUpgradeView& view);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    void RefreshInfo();
    void RefreshLoots();
    void RefreshPowerUps();
    void RefreshGraphicToggles();

    void BtnResume_Pressed();
    void BtnMainMenu_Pressed();
    void BtnDevPanel_Pressed();
    void BtnCheatSkills_Pressed();
    void TogMusic_Changed(bool on);
    void TogSFX_Changed(bool on);
    void TogShadow_Changed(bool on);
    void TogLandscape_Changed(bool on);

    Ref<SceneObject> mUpgradesGrid;
    Ref<SceneObject> mLootsGrid;
    /// Optional: shown in place of an empty grid.
    Ref<SceneObject> m_NoLoot;
    Ref<SceneObject> m_NoPowerUps;
    Ref<Button> mBtnResume;
    Ref<Button> mBtnMainMenu;
    Ref<Label> mTxtBattleTime;
    Ref<Label> mTxtKillsCount;
    Ref<Label> mTxtLevel;
    Ref<Label> m_TxtArea;
    Ref<Label> m_TxtHighestArea;
    Ref<Toggle> m_TogMusic;
    Ref<Toggle> m_TogSFX;
    Ref<Toggle> m_TogShadow;
    Ref<Toggle> m_TogLandscape;
    /// Item 0 is the template of each.
    List<Ref<BattleUpgradeView>> mSkillsView;
    List<Ref<ItemView>> mLootsView;
    Ref<RectTransform> mSkillInfoBox;
    Ref<Label> mTxtSkillName;
    Ref<Label> mTxtSkillDescription;
    Ref<Button> mBtnDevPanel;
    Ref<Button> mBtnCheatSkillspanel;
    // The developer panels; a scene may leave them out.
    Ref<PanelController> mDebugPanelInBattle;
    Ref<PanelController> mCheatSkillsPanel;
};

}  // namespace BW::UI
