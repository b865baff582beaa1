/*
 * Records which tutorials are done, one saved record per tutorial. IsFinished also looks at the
 * player's real progress through HasLearnt and stores a positive answer, while Finish marks a
 * tutorial directly and raises an event.
 */
#include "data/progress/TutorialsGroup.h"

#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/events/ProgressEvents.h"
#include "data/progress/ProgressGroup.h"
#include "data/skills/SkillsGroup.h"

namespace BW::Data {

namespace {

/// Whether the player has already done what a tutorial teaches.
bool HasLearnt(TutorialId id) {
    const GameData& game = *GameData::Instance();
    switch (id) {
        case TutorialId::Battle_Control:
            // Either sign of an earlier battle is enough: a finished area or some experience.
            return game.MapsGroup().GetMap(1)->CountFinishedAreas(false) > 0 || game.ProgressGroup().PlayerExp() > 0;
        case TutorialId::Home_ClaimTowerReward:
            return game.MapsGroup().GetMap(1)->GetAreasHaveRewards(false).front()->Claimed();
        case TutorialId::Home_UpgradeWeapon: {
            const auto weapon = game.EquipmentsGroupV2().GetHighestLevelWeapon();
            // Level 1 counts as not yet upgraded, and so does having no weapon at all.
            return weapon && weapon->Level() > 1;
        }
        case TutorialId::Home_UpgradeTalent: return game.SkillsGroup().TalentLevel() > 0;
        case TutorialId::Home_UpgradeSkill:
            return std::ranges::any_of(game.SkillsGroup().GetActiveSkills(),
                                       [](const auto& skill) { return skill->Level() > 1; });
        case TutorialId::Battle_UseSkill: {
            const auto map = game.MapsGroup().GetMap(2);
            // Completing map 2 on normal difficulty stands as proof that skills have been used.
            return map->Unlocked() && map->IsCompleted(false);
        }
    }
    return false;
}

}  // namespace

TutorialsGroup::TutorialsGroup(int id) : DataGroup(id) {
    using enum TutorialId;
    // IsFinished, Finish and Reset find only the tutorials listed here; a new one must be added,
    // and needs a case in HasLearnt if progress can prove it.
    for (const TutorialId tutorial : {Home_ClaimTowerReward, Home_UpgradeWeapon, Home_UpgradeTalent, Home_UpgradeSkill,
                                      Battle_Control, Battle_UseSkill}) {
        m_Tutorials.AddData<TutorialData>(tutorial);
    }
}

List<Ref<TutorialData>> TutorialsGroup::GetFinishedTutorials() const {
    List<Ref<TutorialData>> tutorials = m_Tutorials.ChildrenOf<TutorialData>();
    // Only the local list is filtered; the group keeps its records.
    tutorials.RemoveIf(std::not_fn(&TutorialData::Finished));
    return tutorials;
}

bool TutorialsGroup::IsFinished(TutorialId id) {
    const Ref<TutorialData> tutorial = GetTutorial(id);
    if (!tutorial) return false;
    // A finished tutorial is not tested again, so losing the progress later does not reopen it. No
    // event is raised on this path, unlike in Finish.
    if (!tutorial->Finished()) tutorial->SetFinish(HasLearnt(id));
    return tutorial->Finished();
}

void TutorialsGroup::Finish(TutorialId id) {
    const Ref<TutorialData> tutorial = GetTutorial(id);
    if (!tutorial) return;
    tutorial->SetFinish(true);
    // The flag is set first, so a listener that asks IsFinished gets true. The event is raised
    // even if the tutorial was finished before.
    EventDispatcher::Raise(FinishedTutorialEvent(id));
}

void TutorialsGroup::Reset(TutorialId id) {
    // The player's progress is left alone, so the next IsFinished may mark the tutorial finished
    // again at once.
    if (const Ref<TutorialData> tutorial = GetTutorial(id)) tutorial->Reset();
}

}  // namespace BW::Data
