/*
 * Picks a virtual camera by the animator's state, lets it track, and puts its shot on the real
 * camera, blended with the shot that was on screen at the switch. The order within a late update
 * matters: selecting sets up the blend that the rest of the frame advances. At least one cue is
 * needed, as the first is the fallback.
 */
#include "engine/animation/CameraDirector.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ImpulseSource.h"
#include "engine/render/Camera.h"

namespace Engine {

REGISTER_COMPONENT(CameraDirector);

void CameraDirector::Cue::Describe(Fields<Cue>& fields) {
    fields.Add("camera", &Cue::camera);
    fields.Add("blend", &Cue::blend);
    fields.Add("ease", &Cue::ease);
}

void CameraDirector::Describe(Fields<CameraDirector>& fields) {
    fields.Add("camera", &CameraDirector::m_Camera);
    fields.Add("animator", &CameraDirector::m_Animator);
    fields.Add("impulses", &CameraDirector::m_Impulses);
    fields.Add("cues", &CameraDirector::m_Cues);
    fields.Add("unscaled", &CameraDirector::m_Unscaled);
}

void CameraDirector::SetTarget(Ref<SceneObject> target) {
    m_Target = target;
    for (const auto& [state, cue] : m_Cues) {
        cue.camera->SetFollow(target);
        cue.camera->SetLookAt(target);
    }
}

void CameraDirector::Cut() {
    for (const auto& [state, cue] : m_Cues) cue.camera->Cut();
    m_Live = {};
}

void CameraDirector::OnLateUpdate() {
    const float seconds = m_Unscaled ? Time::UnscaledDelta() : Time::Delta();
    SelectCue();
    m_Live.camera->Track(seconds);
    m_BlendTime += seconds;

    m_Shown = m_Live.camera->Shot();
    if (IsBlending()) {
        CameraShot from = m_From;
        from.focus += m_Shown.focus;
        m_Shown = CameraShot::Blend(from, m_Shown, Eased(m_Live.ease, m_BlendTime / m_Live.blend));
    }
    Apply(m_Shown, m_Impulses ? m_Impulses->Advance(seconds) : Vec2());
}

void CameraDirector::SelectCue() {
    const Cue* cue = m_Animator ? m_Cues.Find(m_Animator->CurrentState()) : nullptr;
    if (!cue) cue = m_Live.camera ? &m_Live : &m_Cues.Entries()[0].second;
    if (cue->camera == m_Live.camera) return;

    // The first cue, or the first after Cut(), counts as fully blended and shows at once.
    m_BlendTime = m_Live.camera ? 0 : cue->blend;
    m_Live = *cue;
    m_Live.camera->Cut();
    m_Live.camera->Track(0);
    // This may be the middle of another blend, so an interrupted one goes on from what is shown.
    // If that has its focus at x = 10 and the new camera at 4, 6 is kept; once the new focus
    // reaches 5, the blend starts from 11.
    m_From = m_Shown;
    m_From.focus -= m_Live.camera->Shot().focus;
}

void CameraDirector::Apply(const CameraShot& shot, Vec2 shake) const {
    const Quat rotation = Math::LookRotation(-shot.offset);
    m_Camera->Owner().SetRotation(rotation);
    // The shake moves along the camera's own axes, and stays out of m_Shown, so no blend starts
    // from a shaken place.
    m_Camera->Owner().SetPosition(shot.focus + shot.offset + rotation * Vec3(shake, 0));
    m_Camera->SetOrthographicSize(shot.orthographicSize);
    m_Camera->SetFieldOfView(shot.fieldOfView);
}

}  // namespace Engine
