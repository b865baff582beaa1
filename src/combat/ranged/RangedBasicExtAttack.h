#pragma once

#include "combat/ranged/RangedBasicAttack.h"

namespace BW::GamePlay {

/// Fires one kind of shot from several points at once. Every point costs a round.
class RangedBasicExtAttack : public RangedBasicAttack {
public:
    /// A clip, and what it fires.
    struct ExtSettings {
        static void Describe(Fields<ExtSettings>& fields);

        // Without these two, the attack's own lists serve.
        std::string animation;
        Ref<ProjectileBase> projectilePrefab;
        List<Ref<SceneObject>> attackPoints;
        /// A shot strays by less than this many degrees, to alternate sides from point to point.
        int randomAngle = 0;
    };

    static void Describe(Fields<RangedBasicExtAttack>& fields);

private:
    bool PlayAttackAnimation() override;
    void ShootNormal(float shootAngle, bool costAmmo) override { ShootFans(shootAngle, 0, 1, costAmmo); }
    void ShootSpread(float shootAngle, float spreadAngle, bool costAmmo) override;
    void ShootFans(float shootAngle, float step, int count, bool costAmmo);

    /// Each cycle draws one.
    List<ExtSettings> m_ExtSettings;
};

}  // namespace BW::GamePlay
