#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Animator;
class Label;
class RectTransform;
}  // namespace Engine

namespace BW::UI {

class StatusTextMeshsManager;

/// One text that pops up over a character, and goes back to its pool when its animation ends.
class StatusTextMesh final : public Component {
public:
    static void Describe(Fields<StatusTextMesh>& fields);

    /// `type` picks the animation: 1, 2 or 3.
    void Init(std::string text, const SceneObject& target, int type, StatusTextMeshsManager& manager);
    void Init(std::string text, Vec3 position, int type, StatusTextMeshsManager& manager);

    /// The end event of the animation.
    void OnFinished();

    /// 1 normal, 2 critical, 3 misc.
    int Group() const { return m_Group; }

private:
    int m_Group = 1;
    Ref<Label> m_TextMesh;
    /// Its clips move a child, so that the root keeps the place that code gives it.
    Ref<Animator> m_Animator;
    // The triggers of the three animation styles.
    std::string m_AnimType1 = "Pop";
    std::string m_AnimType2 = "Crit";
    std::string m_AnimType3 = "Float";
    /// Places inside the text, in canvas units, that texts coming one after another take in turn, so that a burst of
    /// hits spreads out instead of piling up. `m_Spot` is moved to them, and the clips move what lies inside it.
    Ref<RectTransform> m_Spot;
    List<Vec2> m_Lanes;

    Ref<StatusTextMeshsManager> m_Manager;
    Ref<SceneObject> m_CameraTransform;
};

}  // namespace BW::UI
