#pragma once

#include "combat/attacks/AttackSettings.h"
#include "engine/scene/Layers.h"

namespace Engine {
class Animator;
}

namespace BW::GamePlay {

class CharacterBase;
class ExplosionController;
class ProjectileBase;
struct ExplosionSetings;
struct ProjectileSettings;

/// A pooled object that watches a patch of ground, and strikes when the other side comes near. It goes from deploying
/// through ready and triggered to active: at the events of its animator or, without one, at once.
class TrapController : public Component {
public:
    /// Seconds.
    static constexpr float SCAN_INTERVAL = 0.15f;

    static void Describe(Fields<TrapController>& fields);

    /// After every spawn; also allowed on a live trap. It takes the owner's side, if there is one.
    virtual void Init(Ref<CharacterBase> owner, const AttackSettings& settings);

    /// Starts over from deploying.
    void Redeloy();
    virtual void Trigger();

    /// Takes the clip events "ready" and "active".
    virtual void Callback(const std::string& event);
    void Release();

    /// Raised whenever its object is switched off.
    Event<> onTrapReleased;

protected:
    void OnUpdate() override;
    void OnDisable() override { onTrapReleased.Raise(); }

    /// Whether to trigger.
    virtual bool ScanTarget() = 0;
    virtual void Ready() = 0;
    virtual void Active() = 0;

    // These are set up for the trap's side, and left for the caller to set off.
    Ref<ExplosionController> SpawnExplosion(Ref<ExplosionController> prefab, Shared<ExplosionSetings> settings,
                                            Vec3 position);
    Ref<ProjectileBase> SpawnProjectile(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings,
                                        Ref<SceneObject> root, Quat rotation, int spreadIndex);

    Ref<Animator> m_TrapAnimator;
    LayerMask m_TargetLayerMask;
    AttackSettings m_AttackSettings;

    /// The character for whom it fights.
    Ref<CharacterBase> m_Owner;
    bool m_Triggered = false;
    bool m_Ready = false;
    bool m_Active = false;
    float m_ScanInterval = SCAN_INTERVAL;
};

}  // namespace BW::GamePlay
