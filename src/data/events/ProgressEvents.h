#pragma once

#include "data/ids/TutorialId.h"
#include "framework/events/EventDispatcher.h"

namespace BW::Data {

/// A currency was added to or set. After a direct set, `changedAmount` is the new value too.
struct CurrencyChangedEvent : BaseEvent {
    CurrencyChangedEvent(int id, int changedAmount, int newValue)
        : id(id), changedAmount(changedAmount), newValue(newValue) {}

    int id;
    int changedAmount;
    int newValue;
};

/// The player has gained experience.
struct PlayerExpChangedEvent : BaseEvent {};

/// The player has reached a new level.
struct PlayerLevelChangedEvent : BaseEvent {};

/// A campaign map has opened.
struct UnlockMapEvent : BaseEvent {
    explicit UnlockMapEvent(int id) : id(id) {}

    int id;
};

/// The first visit of a new day.
struct NewDayCheckinEvent : BaseEvent {};

/// A time chest was opened.
struct ClaimTimeChestEvent : BaseEvent {};

/// A VIP tier, 1 to 3, has become active.
struct VipActivatedEvent : BaseEvent {
    explicit VipActivatedEvent(int vip) : vip(vip) {}

    int vip;
};

/// The hero's head or body may have changed.
struct CharacterModelChanged : BaseEvent {};

/// Asks for a tutorial to begin.
struct TriggerTutorialEvent : BaseEvent {
    explicit TriggerTutorialEvent(int id) : id(id) {}

    int id;
};

/// A tutorial was marked as finished, perhaps not for the first time.
struct FinishedTutorialEvent : BaseEvent {
    explicit FinishedTutorialEvent(TutorialId id) : id(id) {}

    TutorialId id;
};

}  // namespace BW::Data
