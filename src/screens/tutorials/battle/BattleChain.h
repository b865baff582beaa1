#pragma once

#include "screens/tutorials/ChainTutorial.h"

namespace Engine {
class Animator;
}

namespace BW::GamePlay {

class ActiveSkillBase;
class BattleManager;
class PlayerController;

/// What the lessons of the campaign battle share: the pointing hand, and the way to the fight.
class BattleChain : public ChainTutorial {
public:
    static void Describe(Fields<BattleChain>& fields);

protected:
    using ChainTutorial::ChainTutorial;

    /// Units below its authored place at which the hand shows its gesture.
    static constexpr float kHandDrop = 400;

    /// Units from the hero within which the lesson's target must come.
    static constexpr float kTargetReach = 7;

    static BattleManager& Fight();
    static PlayerController& Hero();
    static int MapId();
    static int CurAreaId();

    /// The hero has a target within reach.
    static bool IsTargetNear();

    /// Plays "Move" or "DoubleTap".
    void ShowHand(std::string_view gesture);
    void HideHand();

    /// `inTutorialId`, `enemyNoMove` and `enemyNoAttack` together.
    static void CalmEnemies(int tutorialId, bool noMove, bool noAttack);

    /// Waits while the run is in the area of that id.
    static Wait WhileInArea(int areaId);

    Ref<Animator> m_HandAnimator;

private:
    std::optional<Vec2> m_HandHome;
};

}  // namespace BW::GamePlay
