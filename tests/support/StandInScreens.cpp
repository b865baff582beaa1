/*
 * Steers the hero on each physics step and settles power-up picks at once, with no panel. While
 * plays is set, the walk that a test chose is overwritten on each step that finds a hero.
 */
#include "support/StandInScreens.h"

#include "battle/flow/Battle.h"
#include "characters/hero/PlayerController.h"

namespace BW {

REGISTER_COMPONENT(StandInScreens);

void StandInScreens::OnPhysicsStep() {
    const Ref<PlayerController> hero = Battle::Player();
    if (!hero) return;
    if (plays) {
        const bool isFighting = Battle::Instance()->IsRunning() && !hero->IsDead();
        walk = isFighting ? m_Tactics.Steer() : Vec3();
        if (isFighting && hero->FoundTarget() && hero->CanTriggerSkill()) hero->TriggerSkill();
    }

    // Keeps the last step's state, so that MoveEnd is called once, when walking stops, and not on
    // each step of standing.
    const bool wasWalking = std::exchange(m_Walking, !Math::IsZero(walk));
    if (m_Walking) {
        hero->MoveByDragging({StickFor(walk), 0});
    } else if (wasWalking) {
        hero->MoveEnd();
    }
}

void StandInScreens::ShowPanelSelectAbility(int levelsUp) {
    powerUpPicks.push_back(levelsUp);
    for (int i = 0; plays && i < levelsUp; ++i) {
        // Asked anew for each level, so that a pick takes account of the one before.
        const auto offers = Battle::Player()->GetAvailablePowerUps(false);
        if (!offers.empty()) Battle::Player()->AddPowerUp(offers.front(), 1);
    }
}

}  // namespace BW
