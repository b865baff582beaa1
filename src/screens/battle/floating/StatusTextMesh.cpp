#include "screens/battle/floating/StatusTextMesh.h"

#include "engine/animation/Clip.h"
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
    fields.Add("m_AnimType1", &StatusTextMesh::m_AnimType1);
    fields.Add("m_AnimType2", &StatusTextMesh::m_AnimType2);
    fields.Add("m_AnimType3", &StatusTextMesh::m_AnimType3);
    fields.Add("m_Animations", &StatusTextMesh::m_Animations);
    fields.Add("m_Lanes", &StatusTextMesh::m_Lanes);
    fields.Add("m_OnTop", &StatusTextMesh::m_OnTop);
    fields.Method("OnFinished", &StatusTextMesh::OnFinished);
}

void StatusTextMesh::Init(std::string_view text, const SceneObject& target, int type, StatusTextMeshsManager& manager) {
    Init(text, target.Position(), type, manager);
}

void StatusTextMesh::Init(std::string_view text, Vec3 position, int type, StatusTextMeshsManager& manager) {
    // Made as the batch makes its key, rather than assigned: each hit shows a text, and one routine fewer on its way
    // keeps more of a hit's code in the processor's cache.
    m_Text = std::string(text);
    m_Manager = manager;
    Owner().SetPosition(position + Math::kUp * kRaise);
    if (!m_CameraTransform) {
        if (const Ref<Camera> camera = Camera::Main()) m_CameraTransform = camera->Owner();
    }
    m_Lane = m_Lanes.empty() ? Vec2() : m_Lanes[manager.Stacked() % m_Lanes.Count()];
    // It faces the screen as it starts, and is not turned again while it plays.
    if (m_CameraTransform) Owner().SetRotation(m_CameraTransform->Rotation());

    // Mostly there is none: going back to its pool switched it off, which stopped it.
    if (m_Shown != 0) manager.Stop(m_Shown);
    const Asset<Clip>& clip = m_Clips[type == 3 ? 2 : type == 2 ? 1 : 0];
    if (!clip) return;
    m_Shown = manager.Play(m_TextMesh, m_Text, Owner().WorldMatrix() * Math::Compose(Vec3(m_Lane, 0), Quat(), Vec3(1)),
                           clip, this, m_OnTop ? 1 : 0);
}

void StatusTextMesh::OnAssembled() {
    const std::string* triggers[] = {&m_AnimType1, &m_AnimType2, &m_AnimType3};
    for (std::size_t i = 0; i < m_Clips.size(); ++i) {
        const Asset<Clip>* clip = m_Animations.Find(*triggers[i]);
        m_Clips[i] = clip ? *clip : Asset<Clip>();
    }
}

void StatusTextMesh::OnValidate() {
    for (const std::string* trigger : {&m_AnimType1, &m_AnimType2, &m_AnimType3}) {
        const Asset<Clip>* clip = m_Animations.Find(*trigger);
        if (!clip || !*clip) throw ContentError("m_Animations lacks the clip of the trigger \"" + *trigger + "\"");
    }
}

void StatusTextMesh::OnFinished() {
    if (m_Manager) m_Manager->Release(*this, m_Group);
}

bool StatusTextMesh::IsShown() const {
    return m_Manager && m_Manager->IsPlaying(m_Shown);
}

void StatusTextMesh::OnDisable() {
    if (m_Manager) m_Manager->Stop(m_Shown);
    m_Shown = 0;
}

}  // namespace BW::UI
