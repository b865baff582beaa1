#include "screens/battle/floating/StatusTextMesh.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/Camera.h"
#include "screens/battle/floating/StatusTextMeshsManager.h"

namespace BW::UI {

REGISTER_COMPONENT(StatusTextMesh);

namespace {

/// How far above its target a text appears.
constexpr float kRaise = 2;

}  // namespace

void StatusTextMesh::Describe(Fields<StatusTextMesh>& fields) {
    fields.Add("m_Group", &StatusTextMesh::m_Group);
    fields.Add("m_TextMesh", &StatusTextMesh::m_TextMesh);
    fields.Add("m_Animator", &StatusTextMesh::m_Animator);
    fields.Add("m_AnimType1", &StatusTextMesh::m_AnimType1);
    fields.Add("m_AnimType2", &StatusTextMesh::m_AnimType2);
    fields.Add("m_AnimType3", &StatusTextMesh::m_AnimType3);
    fields.Add("m_Spot", &StatusTextMesh::m_Spot);
    fields.Add("m_Lanes", &StatusTextMesh::m_Lanes);
    fields.Method("OnFinished", &StatusTextMesh::OnFinished);
}

void StatusTextMesh::Init(std::string text, const SceneObject& target, int type, StatusTextMeshsManager& manager) {
    Init(std::move(text), target.Position(), type, manager);
}

void StatusTextMesh::Init(std::string text, Vec3 position, int type, StatusTextMeshsManager& manager) {
    m_TextMesh->SetText(std::move(text));
    m_Manager = manager;
    Owner().SetPosition(position + Math::kUp * kRaise);
    if (!m_CameraTransform) {
        if (const Ref<Camera> camera = Camera::Main()) m_CameraTransform = camera->Owner();
    }
    if (m_Spot && !m_Lanes.empty()) m_Spot->SetAnchoredPosition(m_Lanes[manager.Stacked() % m_Lanes.Count()]);
    m_Animator->SetTrigger(type == 3 ? m_AnimType3 : type == 2 ? m_AnimType2 : m_AnimType1);
    // It faces the screen as it starts, and is not turned again while it plays.
    if (m_CameraTransform) Owner().SetRotation(m_CameraTransform->Rotation());
}

void StatusTextMesh::OnFinished() {
    if (m_Manager) m_Manager->Release(*this, m_Group);
}

}  // namespace BW::UI
