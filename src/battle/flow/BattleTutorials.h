#pragma once

#include "battle/flow/Supplied.h"
#include "data/ids/TutorialId.h"

namespace BW::GamePlay {

/// What the fight asks of the scene's tutorials manager, which derives from this and calls
/// `BattleTutorials::Supply(*this)`.
class BattleTutorials : public Supplied<BattleTutorials> {
public:
    /// Starts the first lesson that is due, if any.
    virtual void Init() {}

    /// A lesson was started but is still in its opening delay. The first area waits for that, so that it cannot
    /// miss `IsCreatingCharacter`.
    virtual bool IsAboutToTeach() const { return false; }

    /// The player is dressing the hero, who enters only afterwards.
    virtual bool IsCreatingCharacter() const { return false; }

    virtual bool Running() const { return false; }

    /// 0 while none runs.
    virtual TutorialId CurTutorialId() const { return {}; }
};

}  // namespace BW::GamePlay
