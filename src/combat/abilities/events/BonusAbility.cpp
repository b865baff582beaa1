/*
 * Grants modifiers to the hero on a trigger and remembers which, so that stopping takes back
 * exactly those. The base class does the granting and removing, while each subclass only turns the
 * current stats into a list of bonuses. A stat of zero leaves its bonus out of the list.
 */
#include "combat/abilities/events/BonusAbility.h"

#include "characters/hero/PlayerController.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerReloading);
REGISTER_COMPONENT(AbilityTriggerFullReloading);
REGISTER_COMPONENT(AbilityTriggerFullCharge);

bool BonusAbility::Trigger(Ref<SceneObject>) {
    const List<Bonus> bonuses = Bonuses();
    for (const Bonus& bonus : bonuses) {
        // Tests whether a duration was given, not whether it is above zero.
        if (bonus.seconds) {
            m_Owner->AddCicleMod(bonus.source, bonus.mod, bonus.value, *bonus.seconds, 0);
        } else {
            m_Owner->AddLinkedMod(bonus.source, bonus.mod, bonus.value);
        }
        // Repeated triggers renew the same pairs, so each pair is recorded once and the list does
        // not grow.
        if (!m_Granted.Contains(std::pair(bonus.source, bonus.mod))) m_Granted.emplace_back(bonus.source, bonus.mod);
    }
    return !bonuses.empty();
}

void BonusAbility::Stop() {
    PassiveAbility::Stop();
    if (!m_Owner) return;
    // The list is emptied as it is read, so a second stop finds nothing to remove. It doesn't
    // record whether a modifier was timed or linked, hence both removals.
    for (const auto& [source, mod] : std::exchange(m_Granted, {})) {
        m_Owner->RemoveCircleMod(source, mod);
        m_Owner->RemoveLinkedMod(source, mod);
    }
}

List<BonusAbility::Bonus> AbilityTriggerReloading::Bonuses() const {
    List<Bonus> bonuses;
    // The first entry decides for both bonuses. Entries of 20, 10 and 3 give 20 speed and 10 dodge
    // chance for 3 seconds.
    if (const List<float>& agile = HeroStats().reloadXAgile; agile[0] != 0) {
        bonuses.push_back({IDs::MOD_RELOAD_X_AGILE, IDs::MOD_MOVE_SPEED_INC, agile[0], agile[2]});
        bonuses.push_back({IDs::MOD_RELOAD_X_AGILE, IDs::MOD_DODGE_CHANCE, agile[1], agile[2]});
    }
    if (const float seconds = HeroStats().reloadXInvincible; seconds != 0) {
        bonuses.push_back({IDs::MOD_RELOAD_X_INVINCIBLE, IDs::MOD_INVINCIBLE, 1, seconds});
    }
    return bonuses;
}

List<BonusAbility::Bonus> AbilityTriggerFullReloading::Bonuses() const {
    const List<float>& attack = HeroStats().reloadXAttack;
    if (attack[0] == 0) return {};
    return {{IDs::MOD_RELOAD_X_ATTACK, IDs::MOD_ATK_INC, attack[0], attack[1]}};
}

// The bonuses without a duration become linked modifiers and stay until Stop. Invincibility is the
// exception and runs on a time of its own.
List<BonusAbility::Bonus> AbilityTriggerFullCharge::Bonuses() const {
    List<Bonus> bonuses;
    if (const List<float>& agile = HeroStats().fullChargeXAgile; agile[0] != 0) {
        bonuses.push_back({IDs::MOD_FULL_CHARGE_X_AGILE, IDs::MOD_MOVE_SPEED_INC, agile[0]});
        bonuses.push_back({IDs::MOD_FULL_CHARGE_X_AGILE, IDs::MOD_DODGE_CHANCE, agile[1]});
    }
    if (const List<float>& attack = HeroStats().fullChargeAttack; attack[0] != 0) {
        bonuses.push_back({IDs::MOD_FULL_CHARGE_X_ATTACK, IDs::MOD_ATK_INC, attack[0]});
        bonuses.push_back({IDs::MOD_FULL_CHARGE_X_ATTACK, IDs::MOD_FIRE_RATE_INC, attack[1]});
    }
    if (const float seconds = HeroStats().fullChargeInvincible; seconds > 0) {
        bonuses.push_back({IDs::MOD_FULL_CHARGE_X_INVINCIBLE, IDs::MOD_INVINCIBLE, 1, seconds});
    }
    return bonuses;
}

}  // namespace BW::GamePlay
