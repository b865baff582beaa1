#include "combat/damage/AttackInfo.h"

#include "engine/math/Random.h"

namespace BW::GamePlay {

AttackInfo RollDamage(float atk, float critChance, float critMultiplier, int dmgPercent) {
    constexpr float kLowestShare = 0.75f;
    // Wide, so that the percentage of a huge hit cannot wrap round and heal.
    const std::int64_t rolled = Math::RoundToInt(Random::Range(kLowestShare * atk, atk));

    AttackInfo hit;
    hit.isCritical = critChance > static_cast<float>(Random::Range(0, 100));
    // Whole points: the share rounds down.
    const std::int64_t dealt = rolled * dmgPercent / 100;
    hit.atk = static_cast<float>(dealt);
    if (hit.isCritical) hit.atk *= critMultiplier;
    return hit;
}

}  // namespace BW::GamePlay
