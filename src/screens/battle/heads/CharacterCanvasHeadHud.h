#pragma once

#include "framework/Namespaces.h"

namespace BW::UI {

/// An element of the battle's screen that stands over a target in the world. Its owner moves it.
class CharacterCanvasHeadHud : public Component {
public:
    static void Describe(Fields<CharacterCanvasHeadHud>&) {}

    /// `height` raises the point over the target, in world units.
    void Init(Ref<SceneObject> target, float height);

    /// Moves it over its target, and hides it while the target is switched off.
    virtual void ControlledUpdate();

protected:
    Ref<SceneObject> m_Target;
    float m_Height = 0;
};

}  // namespace BW::UI
