/*
 * Opens the endless mode by the last tutorial or, at load alone, by the player level as well.
 */
#include "data/modes/EndlessModeGroup.h"

#include "data/GameData.h"
#include "data/progress/ProgressGroup.h"
#include "data/progress/TutorialsGroup.h"

namespace BW::Data {

namespace {

constexpr int kLevelThatNeedsNoTutorial = 4;

bool FinishedTutorials() {
    return GameData::Instance()->TutorialsGroup().IsFinished(TutorialId::Home_UpgradeSkill);
}

}  // namespace

bool EndlessModeGroup::CanUnlock() const {
    // The level is not asked here, so a player who reaches it during play waits for the next load.
    return !Unlocked() && FinishedTutorials();
}

void EndlessModeGroup::PostLoad() {
    SpecialModeGroup::PostLoad();
    // Overwrites the saved flag with what holds now.
    SetUnlocked(FinishedTutorials() ||
                GameData::Instance()->ProgressGroup().PlayerLevel() >= kLevelThatNeedsNoTutorial);
}

}  // namespace BW::Data
