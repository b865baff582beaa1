#pragma once

#include "engine/canvas/Sprite.h"
#include "framework/Namespaces.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Orvik::Components {
class ProgressBar;
}

namespace BW {
class AnimationEventsListener;
}

namespace BW::GamePlay {

class ActiveSkillBase;
class PlayerController;

/// Turns a display in the scene so that the main camera can read it.
void FaceMainCamera(SceneObject& display);

/// Floats over the hero: the charge of its skill, and its core as that blows up.
class HeroHeadHud : public Component {
public:
    static void Describe(Fields<HeroHeadHud>& fields);

    /// Binds the hero's first skill. Without one, an earlier binding stays.
    virtual void Init(const PlayerController& hero);
    void Active(bool active);
    /// Passes on the animation's events, "explode" and then "end", and ends with the latter.
    Routine PlayAnimCoreExplode(bool guarded, Action<const std::string&> onEvent);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    int ChargesLeft() const;
    void ShowCharges();

    Ref<SceneObject> m_Container;
    Ref<ProgressBar> m_ChargeBar;
    Ref<Label> m_TxtStack;
    Color m_ChargingColor;
    Color m_FullChargeColor;
    Asset<Sprite> m_SptEnergyCore;
    Asset<Sprite> m_SptShield;
    Ref<Image> m_ImgEnergyCore;
    /// Its object has an animator with the state "Explode".
    Ref<AnimationEventsListener> m_EnergyCoreAnim;

    Ref<ActiveSkillBase> m_Skill;
    bool m_initialized = false;
    /// What the label shows.
    int m_Stack = 0;
};

}  // namespace BW::GamePlay
