/*
 * Decides each frame, after the normal updates, whether the object is out of view, and if so
 * places the marker and turns the arrow.
 */
#include "battle/loot/OffScreenIndicator.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/Camera.h"
#include "framework/scene/CameraHelper.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(OffScreenIndicator);

void OffScreenIndicator::Describe(Fields<OffScreenIndicator>& fields) {
    fields.Add("m_Marker", &OffScreenIndicator::m_Marker);
    fields.Add("m_Arrow", &OffScreenIndicator::m_Arrow);
    fields.Add("m_Description", &OffScreenIndicator::m_Description);
}

void OffScreenIndicator::SetSpriteSize(float size) {
    m_Arrow->Child(0).SetLocalScale(Vec3(size));
}

void OffScreenIndicator::SetDescription(std::string text) {
    m_Description->SetText(std::move(text));
}

void OffScreenIndicator::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const bool isOffScreen = camera && !CameraHelper::InsideCamera(Owner().Position(), camera);
    m_Marker->Owner().SetActive(isOffScreen);
    if (!isOffScreen) return;

    const Vec2 direction = Vec2(camera->WorldToScreen(Owner().Position())) - Vec2(camera->PixelSize()) / 2.0f;
    const Vec2 overshoot = glm::abs(direction) / (m_Marker->ParentRect()->Size() / 2.0f);
    // Dividing by the larger ratio puts the marker on the edge. In a parent of 1000 by 600, the
    // direction (1000, 300) has ratios 2 and 1 and becomes (500, 150), on the right edge. The
    // direction's own scale cancels out, so screen pixels need not match canvas units.
    m_Marker->SetAnchoredPosition(direction / std::max(overshoot.x, overshoot.y));
    m_Arrow->SetLocalEulerAngles({0, 0, std::atan2(-direction.x, direction.y) * Math::kRadToDeg});
}

}  // namespace BW::GamePlay
