#pragma once

#include "data/ids/BattleState.h"
#include "framework/events/EventDispatcher.h"

namespace BW::Data {

/// The battle has entered another state.
struct BattleStateChangedEvent : BaseEvent {
    BattleStateChangedEvent(BattleState preState, BattleState curState) : preState(preState), curState(curState) {}

    BattleState preState;
    BattleState curState;
};

/// An enemy of a wave has spawned or died.
struct BattleStatisticsChangedEvent : BaseEvent {};

/// The last enemy of an area is down.
struct AreaClearedEvent : BaseEvent {};

/// A boss's portal is about to open.
struct BossSpawnedEvent : BaseEvent {};

/// A boss was hurt or healed.
struct BossHPChangedEvent : BaseEvent {
    BossHPChangedEvent(float hp, float maxHp) : hp(hp), maxHp(maxHp) {}

    float hp;
    float maxHp;
};

/// The hero has picked up a chest.
struct ChestDropCollectedEvent : BaseEvent {};

/// One of the run's factors on enemy speed has changed.
struct EnemyMoveSpeedChangedEvent : BaseEvent {};

/// The hero has gained experience; `progress` is the share of the present level, from 0 to 1.
struct HeroExpChangedEvent : BaseEvent {
    explicit HeroExpChangedEvent(float progress) : progress(progress) {}

    float progress;
};

/// The hero's level within the run has changed.
struct HeroLevelChangedEvent : BaseEvent {};

/// The style rank has changed; `reset` when it is back at None.
struct StylistChangedEvent : BaseEvent {
    explicit StylistChangedEvent(bool reset) : reset(reset) {}

    bool reset;
};

}  // namespace BW::Data
