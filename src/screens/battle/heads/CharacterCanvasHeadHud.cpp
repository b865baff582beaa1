/*
 * Keeps an element of the canvas over a target in the world, by projecting a point above the
 * target through the main camera. Init stores the target and places the element at once; after
 * that it moves only when ControlledUpdate is called.
 */
#include "screens/battle/heads/CharacterCanvasHeadHud.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "framework/scene/CameraHelper.h"
#include "screens/battle/root/GamePanel.h"

namespace BW::UI {

REGISTER_COMPONENT(CharacterCanvasHeadHud);

void CharacterCanvasHeadHud::Init(Ref<SceneObject> target, float height) {
    m_Target = std::move(target);
    m_Height = height;
    ControlledUpdate();
}

void CharacterCanvasHeadHud::ControlledUpdate() {
    const Ref<GamePanel> root = GamePanel::Instance();
    // Without a target, panel or canvas the element keeps its last place.
    if (!m_Target || !root || !root->MainCanvas()) return;
    if (!m_Target->IsActive()) {
        Owner().SetActive(false);
        return;
    }
    const Ref<RectTransform> canvas = root->MainCanvas()->GetComponent<RectTransform>();
    // The height is added before the projection, so it is a distance in the world and not on the
    // canvas.
    const Vec3 point = m_Target->Position() + Math::kUp * m_Height;
    Owner().SetLocalPosition(CameraHelper::WorldPointToCanvasPoint(Camera::Main(), point, canvas));
}

}  // namespace BW::UI
