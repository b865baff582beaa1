#pragma once

#include "combat/projectiles/hybrid/HybridPart.h"

namespace BW::GamePlay {

/// Flies forward, and faces its target at once in every frame.
class ProjectileMoveHomingStraight : public ProjectileMove {
public:
    static void Describe(Fields<ProjectileMoveHomingStraight>& fields);

    void Fire();
    void Update() { Chase(1); }
    void Ricochet() { SearchNewTarget(); }
    void SearchNewTarget();

    /// Shown in place of the default body. May be absent.
    Ref<SceneObject> projectileBody;

protected:
    /// Makes that share of the turn to the target.
    void Chase(float turn);

private:
    Ref<SceneObject> m_Target;
    bool m_Chasing = false;
};

/// The same, but it swings round smoothly.
class ProjectileMoveHoming : public ProjectileMoveHomingStraight {
public:
    void Fire();
    void Update();

private:
    /// Damps the turn.
    float m_Clamp = 1;
};

}  // namespace BW::GamePlay
