#pragma once

#include "engine/animation/Clip.h"
#include "framework/Namespaces.h"

namespace Engine {
class Collider;
class Mixer;
}  // namespace Engine

namespace BW::GamePlay {

class EnemyController;

/// The pooled effect through which an enemy arrives.
class FXPortal : public Component {
public:
    /// How far above the ground a portal lies.
    static constexpr float kLift = 0.1f;

    static void Describe(Fields<FXPortal>& fields);

    /// Takes the usual portal from its pool and puts it just above that spot, still closed.
    static Ref<FXPortal> SpawnAbove(const Vec3& ground);

    void Open();
    void Close();

    /// Fits the portal to the enemy, closes it once the enemy starts working, and then returns it to its pool.
    /// It listens to `onStartWorking` only meanwhile, and leaves the enemy's other listeners alone.
    void Admit(Ref<EnemyController> enemy);

    /// Fits it round a sphere or a capsule. Other shapes leave it as it is.
    void Scale(Ref<Collider> collider);
    void Scale(float newRadius);

    /// From the end of the opening clip to the end of the closing one.
    bool Opening() const { return m_Opening; }

    /// For its clips: passes an event on to `callBack`.
    void CallBack(const std::string& event) { callBack(event); }

    Action<const std::string&> callBack;

    /// How far it reaches at scale 1.
    float radius = 0.75f;

private:
    void OnDisable() override { ForgetEnemy(); }

    void Play(const Asset<Clip>& clip, bool opens);
    void ForgetEnemy();

    Asset<Clip> m_OpenAnim;
    Asset<Clip> m_CloseAnim;
    Ref<SceneObject> m_MainVFX;
    Ref<EnemyController> m_Enemy;
    bool m_Opening = false;
};

}  // namespace BW::GamePlay
