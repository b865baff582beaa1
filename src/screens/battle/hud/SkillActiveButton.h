#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Orvik::Components {
class JustButton;
}

namespace BW::GamePlay {
class ActiveSkillBase;
}

namespace BW::UI {

/// The button of one active skill: its icon filling up with the charge, the charges left, and a hint when a charge
/// has waited too long.
class SkillActiveButton final : public Component {
public:
    static void Describe(Fields<SkillActiveButton>& fields);

    void Init(Ref<GamePlay::ActiveSkillBase> skill);
    void BtnActive_Pressed();
    Ref<JustButton> BtnActive() const { return m_BtnActive; }

    /// Presses do nothing while set.
    bool locked = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnValidate() override;
    Routine IERefresh();
    void OnStartCharge();
    void Refresh();

    Ref<Image> m_ImgIcon;
    /// The icon again, filled radially by the charge.
    Ref<Image> m_ImgGlow;
    Ref<SceneObject> m_ImgBgGlow;
    Ref<Label> m_TxtReloadValue;
    Ref<JustButton> m_BtnActive;
    /// "left/maximum".
    Ref<Label> m_TxtStack;
    Ref<SceneObject> m_ActiveSkillNotice;

    Ref<GamePlay::ActiveSkillBase> m_SkillEntity;
    /// Seconds of game time before the hint shows.
    float m_CountdownActiveSkillNotice = 0;
};

}  // namespace BW::UI
