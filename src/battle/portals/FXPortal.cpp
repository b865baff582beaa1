/*
 * Plays a pooled portal's opening and closing clips and ties them to one enemy's arrival. Admit
 * listens to the enemy, whose start or death leads to Close; the closing clip then sends its
 * "close" event through CallBack, which returns the portal to the pool.
 */
#include "battle/portals/FXPortal.h"

#include "battle/hub/PoolsManager.h"
#include "characters/BattleAssets.h"
#include "characters/enemies/EnemyController.h"
#include "engine/animation/Mixer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(FXPortal);

void FXPortal::Describe(Fields<FXPortal>& fields) {
    fields.Add("m_OpenAnim", &FXPortal::m_OpenAnim);
    fields.Add("m_CloseAnim", &FXPortal::m_CloseAnim);
    fields.Add("m_MainVFX", &FXPortal::m_MainVFX);
    fields.Add("radius", &FXPortal::radius);
    fields.Method("CallBack", &FXPortal::CallBack);
}

Ref<FXPortal> FXPortal::SpawnAbove(const Vec3& ground) {
    const Ref<FXPortal> portal =
        PoolsManager::Instance()->SpawnPortal(BattleAssets::Instance().fxEnemyPortal, ground + Math::kUp * kLift);
    // Gives scale 1, undoing the fit to an earlier enemy.
    portal->Scale(portal->radius);
    return portal;
}

void FXPortal::Open() {
    Play(m_OpenAnim, true);
}

void FXPortal::Close() {
    ForgetEnemy();
    Play(m_CloseAnim, false);
}

void FXPortal::Play(const Asset<Clip>& clip, bool opens) {
    const Ref<ClipState> state = GetComponent<Mixer>()->Restart(clip);
    // Runs when the clip ends: the clip is stopped there, and only then does m_Opening change.
    state->onEnd = Bind(this, [this, state, opens] {
        state->SetSpeed(0);
        m_Opening = opens;
    });
}

void FXPortal::Admit(Ref<EnemyController> enemy) {
    Scale(enemy->GetCollider());
    callBack = [this](const std::string& event) {
        if (event == "close") PoolsManager::Instance()->ReleasePortalFX(this);
    };
    ForgetEnemy();
    // The enemy's start has already passed, so waiting for it would leave the portal open.
    if (enemy->StartedStateMachine()) return Close();
    m_Enemy = enemy;
    enemy->onStartWorking.Add(this, &FXPortal::Close);
    enemy->onStateChanged.Add(this, [this](int) {
        // One that dies on arrival never starts working.
        if (m_Enemy && m_Enemy->IsDead()) Close();
    });
}

void FXPortal::ForgetEnemy() {
    // The field is cleared first, so repeated calls from Close, Admit or OnDisable do nothing
    // more.
    if (const Ref<EnemyController> enemy = std::exchange(m_Enemy, nullptr)) {
        enemy->onStartWorking.RemoveAll(this);
        enemy->onStateChanged.RemoveAll(this);
    }
}

void FXPortal::Scale(Ref<Collider> collider) {
    if (const auto capsule = collider.As<CapsuleCollider>()) Scale(capsule->Radius());
    if (const auto sphere = collider.As<SphereCollider>()) Scale(sphere->Radius());
}

void FXPortal::Scale(float newRadius) {
    // At the default radius of 0.75, a collider of radius 1.5 gives scale 2.
    Owner().SetLocalScale(Vec3(newRadius / radius));
}

}  // namespace BW::GamePlay
