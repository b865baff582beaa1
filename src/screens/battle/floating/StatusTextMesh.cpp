/*
 * Places one floating text in the world and has the manager's batch draw and animate it. Init sets
 * the object's position and rotation, picks a lane and a clip from the shared style, and keeps the
 * id that the batch gives back in m_Shown. When the clip ends, OnFinished hands the text to the
 * manager for its pool. Switching the object off removes the text from the batch, whoever does it.
 */
#include "screens/battle/floating/StatusTextMesh.h"

#include "engine/animation/Clip.h"
#include "engine/canvas/graphics/Label.h"
#include "screens/battle/floating/StatusTextMeshsManager.h"

namespace BW::UI {

REGISTER_COMPONENT(StatusTextMesh);

namespace {

/// How far above its target a text appears.
constexpr float kRaise = 2;

}  // namespace

void StatusTextStyle::Describe(Fields<StatusTextStyle>& fields) {
    fields.Add("m_Group", &StatusTextStyle::m_Group);
    fields.Add("m_TextMesh", &StatusTextStyle::m_TextMesh);
    fields.Add("m_AnimType1", &StatusTextStyle::m_AnimType1);
    fields.Add("m_AnimType2", &StatusTextStyle::m_AnimType2);
    fields.Add("m_AnimType3", &StatusTextStyle::m_AnimType3);
    fields.Add("m_Animations", &StatusTextStyle::m_Animations);
    fields.Add("m_Lanes", &StatusTextStyle::m_Lanes);
    fields.Add("m_OnTop", &StatusTextStyle::m_OnTop);
}

// Goes on after the first trigger without a clip, so that the others are still found. The pointer
// returned is to one of the style's own strings, and is good only as long as the style.
const std::string* StatusTextStyle::FindClips() {
    const std::string* triggers[] = {&m_AnimType1, &m_AnimType2, &m_AnimType3};
    const std::string* lacking = nullptr;
    for (std::size_t i = 0; i < m_Clips.size(); ++i) {
        const Asset<Clip>* clip = m_Animations.Find(*triggers[i]);
        // Also written when nothing is found, so that a second run leaves no clip from the first.
        m_Clips[i] = clip ? *clip : Asset<Clip>();
        if (!m_Clips[i] && !lacking) lacking = triggers[i];
    }
    return lacking;
}

void StatusTextMesh::Describe(Fields<StatusTextMesh>& fields) {
    fields.Add("m_Style", &StatusTextMesh::m_Style);
    fields.Method("OnFinished", &StatusTextMesh::OnFinished);
}

void StatusTextMesh::Init(std::string_view text, const SceneObject& target, int type, StatusTextMeshsManager& manager) {
    Init(text, target.Position(), type, manager);
}

void StatusTextMesh::Init(std::string_view text, Vec3 position, int type, StatusTextMeshsManager& manager) {
    const StatusTextStyle& style = *m_Style;
    m_Manager = manager;
    Owner().SetPosition(position + Math::kUp * kRaise);
    // The manager counts this text only after Init, so the first of a burst has Stacked() 0 and
    // takes lane 0. With three lanes, the fifth has 4 and takes lane 1. The test for an empty list
    // also keeps the remainder from dividing by zero.
    m_Lane = style.m_Lanes.empty() ? Vec2() : style.m_Lanes[manager.Stacked() % style.m_Lanes.Count()];
    // It faces the screen as it starts, and is not turned again while it plays.
    if (const Ref<SceneObject> camera = manager.CameraTransform()) Owner().SetRotation(camera->Rotation());

    // Mostly there is none: going back to its pool switched it off, which stopped it.
    if (m_Shown != 0) manager.Stop(m_Shown);
    const Asset<Clip>& clip = style.ClipOf(type);
    if (!clip) return;
    // The world matrix is read once, here, so position and rotation must be set before. The lane
    // is multiplied in on the right, as an offset within the object's own space, and so turns and
    // scales with it.
    m_Shown =
        manager.Play(style.m_TextMesh, text, Owner().WorldMatrix() * Math::Compose(Vec3(m_Lane, 0), Quat(), Vec3(1)),
                     clip, this, style.m_OnTop ? 1 : 0);
}

void StatusTextMesh::OnValidate() {
    // Every copy of the template holds the same record, so its clips are found once, as the template loads.
    if (!m_Style) throw ContentError("m_Style is missing");
    if (const std::string* trigger = m_Style->FindClips()) {
        throw ContentError("m_Animations lacks the clip of the trigger \"" + *trigger + "\"");
    }
}

void StatusTextMesh::OnFinished() {
    if (m_Manager) m_Manager->Release(*this, m_Style->m_Group);
}

std::string_view StatusTextMesh::Text() const {
    return m_Manager ? m_Manager->TextOf(m_Shown) : std::string_view();
}

bool StatusTextMesh::IsShown() const {
    return m_Manager && m_Manager->IsPlaying(m_Shown);
}

// Id 0 stands for no text, so clearing it lets the next Init skip Stop, and keeps Text and IsShown
// from asking about a text that is gone.
void StatusTextMesh::OnDisable() {
    if (m_Manager) m_Manager->Stop(m_Shown);
    m_Shown = 0;
}

}  // namespace BW::UI
