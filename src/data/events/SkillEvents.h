#pragma once

#include "framework/events/EventDispatcher.h"

namespace BW::Data {

/// A skill has reached level 1.
struct ActiveSkillUnlockedEvent : BaseEvent {
    explicit ActiveSkillUnlockedEvent(int id) : id(id) {}

    int id;
};

/// A skill was upgraded.
struct ActiveSkillLevelChangedEvent : BaseEvent {
    explicit ActiveSkillLevelChangedEvent(int id) : id(id) {}

    int id;
};

/// A skill was chosen for battle.
struct ActiveSkillEquippedEvent : BaseEvent {
    explicit ActiveSkillEquippedEvent(int id) : id(id) {}

    int id;
};

/// A skill is no longer chosen.
struct ActiveSkillUnequippedEvent : BaseEvent {
    explicit ActiveSkillUnequippedEvent(int id) : id(id) {}

    int id;
};

/// A point was spent in the talent row of that level.
struct TalentAppointedEvent : BaseEvent {
    explicit TalentAppointedEvent(int level) : level(level) {}

    int level;
};

}  // namespace BW::Data
