#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Label;
}

namespace Orvik::Components {
class ProgressBar;
}

namespace BW::GamePlay {
class CharacterBase;
}

namespace BW::UI {

/// A health bar over a character in the world, and, for developers, the name of its state. No battle code binds
/// one now; a scene may.
class CharacterWorldHeadHud : public Component {
public:
    static void Describe(Fields<CharacterWorldHeadHud>& fields);

    virtual void Init(GamePlay::CharacterBase& character);

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

    Ref<GamePlay::CharacterBase> m_Character;

private:
    void Unbind();
    void ResetBar(float);
    void OnStateChanged(int state);
    void ApplySettings();

    Ref<SceneObject> m_Container;
    Ref<ProgressBar> m_HealthBar;
    Ref<Label> m_TxtStatus;
};

}  // namespace BW::UI
