#pragma once

#include "data/events/ProgressEvents.h"
#include "data/events/SkillEvents.h"
#include "data/skills/ActiveSkillData.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
class SimpleTMPButton;
}  // namespace Orvik::Components

namespace BW::UI {

/// One active skill of the Powers list: locked with the way to unlock it, or with its level, equip buttons and a
/// way to the level-up popup.
class ActiveSkillView final : public Component {
public:
    static void Describe(Fields<ActiveSkillView>& fields);

    void Init(Ref<ActiveSkillData> pSkillData);

    Ref<ActiveSkillData> Data() const { return m_Data; }
    Ref<SimpleTMPButton> BtnUnlock() const { return m_BtnUnlock; }
    Ref<SimpleTMPButton> BtnUpgrade() const { return m_BtnUpgrade; }

    void BtnType_Pressed();
    void BtnUpgrade_Pressed();
    void BtnEquip_Pressed();
    void BtnUnequip_Pressed();
    void BtnUnlock_Pressed();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void DrawLocked();
    void DrawUnlocked();
    void RedrawIfMine(int id);
    void OnEquipped(const ActiveSkillEquippedEvent& event) { RedrawIfMine(event.id); }
    void OnUnequipped(const ActiveSkillUnequippedEvent& event) { RedrawIfMine(event.id); }
    void OnLevelChanged(const ActiveSkillLevelChangedEvent& event) { RedrawIfMine(event.id); }
    void OnCurrencyChanged(const CurrencyChangedEvent&);

    Ref<Image> m_ImgIcon;
    Asset<Sprite> m_SptIconLock;
    Ref<Label> m_TxtName;
    Ref<Label> m_TxtLevel;
    Ref<SimpleTMPButton> m_BtnEquip;
    Ref<SimpleTMPButton> m_BtnUnequip;
    Ref<SimpleTMPButton> m_BtnUpgrade;
    Ref<JustButton> m_BtnType;
    Ref<Image> m_ImgType;
    // By skill type: attack, defence, control.
    Asset<Sprite> m_SptActtackType;
    Asset<Sprite> m_SptDefenseType;
    Asset<Sprite> m_SptControlType;
    Ref<SceneObject> m_Unlocked;
    Ref<SceneObject> m_Locked;
    Ref<Label> m_TxtLock;
    Ref<SimpleTMPButton> m_BtnUnlock;
    Ref<SceneObject> m_EquippedHighlight;
    Ref<Image> m_ImgBg;
    /// Lit while the next level can be paid.
    Ref<SceneObject> m_UpgradeNotice;

    Ref<ActiveSkillData> m_Data;
};

}  // namespace BW::UI
