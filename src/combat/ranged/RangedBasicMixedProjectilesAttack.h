#pragma once

#include "combat/ranged/RangedBasicAttack.h"

namespace BW::GamePlay {

/// Fires from several points at once, each with a shot of its own. Every point costs a round.
class RangedBasicMixedProjectilesAttack : public RangedBasicAttack {
public:
    /// A clip, and what it fires. Its lists hold an entry for each point; the last three may stop short.
    struct ExtSettings {
        static void Describe(Fields<ExtSettings>& fields);

        /// Empty leaves the choice to m_Animations.
        std::string animation;
        List<Ref<ProjectileBase>> projectilesPrefab;
        List<Ref<SceneObject>> attackPoints;
        List<float> moveSpeedsRatio;
        List<float> rangesRatio;
        /// A shot strays by less than this many degrees, to alternate sides from point to point.
        List<int> randomAngles;
    };

    static void Describe(Fields<RangedBasicMixedProjectilesAttack>& fields);

private:
    bool PlayAttackAnimation() override;
    void ShootNormal(float shootAngle, bool costAmmo) override { ShootFans(shootAngle, 0, 1, costAmmo); }
    void ShootSpread(float shootAngle, float spreadAngle, bool costAmmo) override;
    void ShootFans(float shootAngle, float step, int count, bool costAmmo);

    /// Takes the entries in turn instead of by chance. A cycle then plays one entry's clip, and fires the next entry.
    bool m_SequenceAnims = false;
    List<ExtSettings> m_ExtSettings;
};

}  // namespace BW::GamePlay
