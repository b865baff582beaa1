/*
 * Draws one entry of m_ExtSettings per cycle and fires it from all of the entry's points.
 * PlayAttackAnimation stores the draw in m_AnimationIndex, and ShootFans reads it when the clip
 * strikes. A single shot is handled as a fan of one with a step of 0, so both kinds of volley
 * share that method.
 */
#include "combat/ranged/RangedBasicExtAttack.h"

#include "combat/projectiles/ProjectileBase.h"
#include "engine/math/Random.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(RangedBasicExtAttack);

void RangedBasicExtAttack::ExtSettings::Describe(Fields<ExtSettings>& fields) {
    fields.Add("animation", &ExtSettings::animation);
    fields.Add("projectilePrefab", &ExtSettings::projectilePrefab);
    fields.Add("attackPoints", &ExtSettings::attackPoints);
    fields.Add("randomAngle", &ExtSettings::randomAngle);
}

void RangedBasicExtAttack::Describe(Fields<RangedBasicExtAttack>& fields) {
    fields.Base<RangedBasicAttack>();
    fields.Add("m_ExtSettings", &RangedBasicExtAttack::m_ExtSettings);
}

bool RangedBasicExtAttack::PlayAttackAnimation() {
    m_AnimationIndex = Random::Range(0, m_ExtSettings.Count());
    const std::string& clip = m_ExtSettings[m_AnimationIndex].animation;
    return clip.empty() ? RangedBasicAttack::PlayAttackAnimation() : PlayClip(clip, m_LoopableAnimation);
}

void RangedBasicExtAttack::ShootSpread(float shootAngle, float spreadAngle, bool costAmmo) {
    const int count = m_Settings->projectileSpread + m_Settings->projectileParallel;
    ShootFans(shootAngle, StepOrRing(spreadAngle, count), count, costAmmo);
}

void RangedBasicExtAttack::ShootFans(float shootAngle, float step, int count, bool costAmmo) {
    const ExtSettings& entry = m_ExtSettings[m_AnimationIndex];
    const Ref<ProjectileBase> prefab = entry.projectilePrefab ? entry.projectilePrefab : GetProjectilePrefab();
    int side = 1;
    for (const Ref<SceneObject>& point : entry.attackPoints) {
        // The draw is a whole number. With randomAngle 10, the first point strays by 0 to 9
        // degrees to one side and the second by 0 to 9 to the other. The whole fan turns by it, so
        // its gaps stay even.
        const float aim = shootAngle + side * Random::Range(0, entry.randomAngle);
        for (int i = 0; i < count; ++i) {
            const Shared<ProjectileSettings> settings = MakeShotSettings();
            // Only the push is shared out among the fan; each shot keeps its full damage.
            settings->knockback /= count;
            Launch(prefab, settings, point, Math::FromYaw(FanYaw(aim, step, count, i)), i);
        }
        if (costAmmo) MinusAmmo(1);
        side = -side;
    }
}

}  // namespace BW::GamePlay
