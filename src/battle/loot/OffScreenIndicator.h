#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace BW::GamePlay {

/// While its object is out of the main camera's view, shows a marker at the edge of the screen that points to it.
class OffScreenIndicator : public Component {
public:
    static void Describe(Fields<OffScreenIndicator>& fields);

    /// As a share of the authored size.
    void SetSpriteSize(float size);
    void SetDescription(std::string text);

private:
    void OnLateUpdate() override;

    /// It runs along the edge of its parent's rectangle, which is centred on the screen.
    Ref<RectTransform> m_Marker;

    /// Points up when it is not turned. Its child is the sprite.
    Ref<SceneObject> m_Arrow;
    Ref<Label> m_Description;
};

}  // namespace BW::GamePlay
