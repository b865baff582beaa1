/*
 * Gives the battle lessons short ways to the running fight, its hero and area, and moves the
 * pointing hand. Apart from MapId, the lookups expect a battle to be there.
 */
#include "screens/tutorials/battle/BattleChain.h"

#include "battle/flow/BattleManager.h"
#include "characters/hero/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"

namespace BW::GamePlay {

void BattleChain::Describe(Fields<BattleChain>& fields) {
    fields.Base<ChainTutorial>();
    fields.Add("m_HandAnimator", &BattleChain::m_HandAnimator);
}

BattleManager& BattleChain::Fight() {
    return *Battle::Instance().As<BattleManager>();
}

PlayerController& BattleChain::Hero() {
    return *Battle::Player();
}

// Gives 0 when there is no battle or no stats yet, so a lesson can ask it while checking whether
// it is due.
int BattleChain::MapId() {
    const Ref<Battle> battle = Battle::Instance();
    return battle && battle->BattleStats() ? battle->BattleStats()->mapId : 0;
}

int BattleChain::CurAreaId() {
    return Fight().BattleStats()->CurAreaStats()->areaId;
}

bool BattleChain::IsTargetNear() {
    const Ref<SceneObject> target = Hero().CurTarget();
    return target && glm::distance(target->Position(), Hero().Owner().Position()) <= kTargetReach;
}

void BattleChain::ShowHand(std::string_view gesture) {
    RectTransform& hand = *m_HandAnimator->GetComponent<RectTransform>();
    // The authored place is kept from the first call, so repeated calls do not add up: from a
    // height of 100 the hand goes to -300 each time, not on to -700.
    if (!m_HandHome) m_HandHome = hand.AnchoredPosition();
    hand.SetAnchoredPosition(*m_HandHome - Vec2(0, kHandDrop));
    m_HandAnimator->Owner().SetActive(true);
    m_HandAnimator->SetTrigger(gesture);
}

void BattleChain::HideHand() {
    m_HandAnimator->Owner().SetActive(false);
}

// The flags stay until the next call; a lesson ends the calm with 0, false, false.
void BattleChain::CalmEnemies(int tutorialId, bool noMove, bool noAttack) {
    Battle& battle = Fight();
    battle.inTutorialId = tutorialId;
    battle.enemyNoMove = noMove;
    battle.enemyNoAttack = noAttack;
}

// If the run is already in another area, the wait ends at once.
Wait BattleChain::WhileInArea(int areaId) {
    return While([areaId] { return CurAreaId() == areaId; });
}

}  // namespace BW::GamePlay
