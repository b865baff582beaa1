/*
 * Fires an entry of m_ExtSettings in which each point has its own projectile, speed, range and
 * stray. PlayAttackAnimation picks the entry by chance or in turn and leaves the index for
 * ShootFans, which walks the points and launches a fan, or a single shot, from each. Single shots
 * are fans of one with a step of 0.
 */
#include "combat/ranged/RangedBasicMixedProjectilesAttack.h"

#include "combat/projectiles/ProjectileBase.h"
#include "engine/math/Random.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(RangedBasicMixedProjectilesAttack);

void RangedBasicMixedProjectilesAttack::ExtSettings::Describe(Fields<ExtSettings>& fields) {
    fields.Add("animation", &ExtSettings::animation);
    fields.Add("projectilesPrefab", &ExtSettings::projectilesPrefab);
    fields.Add("attackPoints", &ExtSettings::attackPoints);
    fields.Add("moveSpeedsRatio", &ExtSettings::moveSpeedsRatio);
    fields.Add("rangesRatio", &ExtSettings::rangesRatio);
    fields.Add("randomAngles", &ExtSettings::randomAngles);
}

void RangedBasicMixedProjectilesAttack::Describe(Fields<RangedBasicMixedProjectilesAttack>& fields) {
    fields.Base<RangedBasicAttack>();
    fields.Add("m_SequenceAnims", &RangedBasicMixedProjectilesAttack::m_SequenceAnims);
    fields.Add("m_ExtSettings", &RangedBasicMixedProjectilesAttack::m_ExtSettings);
}

bool RangedBasicMixedProjectilesAttack::PlayAttackAnimation() {
    const int count = m_ExtSettings.Count();
    // Without entries no attack starts, and the remainder below never divides by 0.
    if (count == 0) return false;
    const int chosen = m_SequenceAnims ? m_AnimationIndex % count : Random::Range(0, count);
    // With three entries in turn, an index of 2 plays clip 2 and wraps the stored index to 0.
    m_AnimationIndex = m_SequenceAnims ? (chosen + 1) % count : chosen;

    const std::string& clip = m_ExtSettings[chosen].animation;
    return clip.empty() ? RangedBasicAttack::PlayAttackAnimation() : PlayClip(clip, m_LoopableAnimation);
}

void RangedBasicMixedProjectilesAttack::ShootSpread(float shootAngle, float spreadAngle, bool costAmmo) {
    const int count = m_Settings->projectileSpread + m_Settings->projectileParallel;
    ShootFans(shootAngle, StepOrRing(spreadAngle, count), count, costAmmo);
}

void RangedBasicMixedProjectilesAttack::ShootFans(float shootAngle, float step, int count, bool costAmmo) {
    const ExtSettings& entry = m_ExtSettings[m_AnimationIndex];
    // A fan strays in steps of two degrees.
    const int grain = count > 1 ? 2 : 1;
    for (int point = 0; point < entry.attackPoints.Count(); ++point) {
        // Each point gets a fresh record, because the ratios below multiply it in place. A shared
        // one would carry the first point's ratios over to the second. A point past the end of a
        // ratio list keeps the normal speed or range.
        const Shared<ProjectileSettings> settings = MakeShotSettings();
        settings->knockback /= count;
        if (entry.moveSpeedsRatio.HasIndex(point)) settings->speed *= entry.moveSpeedsRatio[point];
        if (entry.rangesRatio.HasIndex(point)) settings->maxRange *= entry.rangesRatio[point];

        // With a randomAngles entry of 10, a single shot strays by 0 to 9 degrees. A fan draws 0
        // to 4 and doubles it, for 0, 2, 4, 6 or 8. Even points stray one way and odd points the
        // other.
        const int stray = entry.randomAngles.HasIndex(point) ? Random::Range(0, entry.randomAngles[point] / grain) : 0;
        const float aim = shootAngle + (point % 2 == 0 ? stray : -stray) * grain;
        for (int i = 0; i < count; ++i) {
            Launch(entry.projectilesPrefab[point], settings, entry.attackPoints[point],
                   Math::FromYaw(FanYaw(aim, step, count, i)), i);
        }
        if (costAmmo) MinusAmmo(1);
    }
    // An empty magazine sends the sequence back to its first clip. In random mode the next draw
    // replaces the index anyway.
    if (m_Magazine <= 0) m_AnimationIndex = 0;
}

}  // namespace BW::GamePlay
