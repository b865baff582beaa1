#pragma once

#include "combat/projectiles/ProjectileBase.h"

namespace BW::GamePlay {

/// A flame that its attack keeps, ignites with Fire and puts out. Its damage falls to nothing at its reach.
class FlameThrower : public ProjectileBase {
public:
    bool Burning() const { return m_Burning; }
    virtual void Extinguish() = 0;
    void Release() override { Extinguish(); }

protected:
    virtual float Reach() const = 0;
    void CollideCharacter(Ref<SceneObject> charaObject, Vec3 damagedPos, CharacterType type) override;
    void OnDisable() override { Extinguish(); }

    /// Starts burning, with that routine in place of one that has not yet noticed the last Extinguish.
    void Ignite(Routine routine);

    bool m_Burning = false;

private:
    RoutineHandle m_Flaming;
};

}  // namespace BW::GamePlay
