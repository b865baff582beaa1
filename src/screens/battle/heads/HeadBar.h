#pragma once

#include "screens/battle/heads/CharacterCanvasHeadHud.h"

namespace Orvik::Components {
class ProgressBar;
}

namespace BW::UI {

/// A health bar on the battle's screen, over its target.
class HeadBar final : public CharacterCanvasHeadHud {
public:
    static void Describe(Fields<HeadBar>& fields);

    using CharacterCanvasHeadHud::Init;
    void Init(Ref<SceneObject> target, float height, float maxHP);
    void ChangeHP(float value);

private:
    Ref<ProgressBar> m_HealthBar;
};

}  // namespace BW::UI
