/*
 * Draws the world map into a texture of its own and travels between plots by handing each target
 * to the camera director. The texture is made in OnCreate, so RenderTexture has something to give
 * only after that. OnStart and OnUpdate track the camera's position, from which CameraIsMoving is
 * answered.
 */
#include "battle/worldmap/WorldMapCamera.h"

#include "engine/animation/Animator.h"
#include "engine/animation/CameraDirector.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Singleton.h"
#include "framework/math/MathHelper.h"

namespace BW {
namespace {

/// Seconds in which the home screen's cover clears as the map first shows.
constexpr float kCoverFadeTime = 1.5f;

}  // namespace

REGISTER_COMPONENT(WorldMapCamera);

void WorldMapCamera::Describe(Fields<WorldMapCamera>& fields) {
    fields.Add("m_Cam", &WorldMapCamera::m_Cam);
    fields.Add("m_CamAnimator", &WorldMapCamera::m_CamAnimator);
    fields.Add("m_CameraDriven", &WorldMapCamera::m_CameraDriven);
}

Ref<WorldMapCamera> WorldMapCamera::Instance() {
    return Singleton<WorldMapCamera>::GetOrFind();
}

void WorldMapCamera::OnCreate() {
    // An instance that fails to claim the singleton makes no render target.
    if (!Singleton<WorldMapCamera>::Claim(*this)) return;
    m_Cam->SetTarget(MakeShared<RenderTarget>(Screen::Size()));
}

const Shared<RenderTarget>& WorldMapCamera::RenderTexture() const {
    return m_Cam->Target();
}

void WorldMapCamera::OnStart() {
    if (fadeOutCover) fadeOutCover(kCoverFadeTime);
    // Without this, the first update could take the distance from the initial value for movement.
    m_PrePosition = m_Cam->Owner().Position();
}

void WorldMapCamera::OnUpdate() {
    const Vec3 position = m_Cam->Owner().Position();
    // Distance per frame, not per second, so it varies with the frame rate.
    m_Velocity = position - m_PrePosition;
    m_PrePosition = position;
}

void WorldMapCamera::SetTarget(Ref<SceneObject> target) {
    m_CameraDriven->SetTarget(target);
}

void WorldMapCamera::Focus() {
    m_CamAnimator->SetTrigger("Focused");
}

void WorldMapCamera::Idle() {
    m_CamAnimator->SetTrigger("Idle");
}

bool WorldMapCamera::CameraIsMoving() const {
    // Rounded first, so that the last slight drift of a settling camera counts as rest.
    return MathHelper::Round(m_Velocity, 1) != Vec3(0);
}

}  // namespace BW
