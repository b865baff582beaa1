#pragma once

#include "data/modes/SpecialModeGroup.h"

namespace BW::Data {

/// The boss rush opens at a player level, or with a campaign map, whichever comes first.
class BossRushModeGroup : public SpecialModeGroup {
public:
    /// To be completed in normal mode.
    static constexpr int kRequiredMapId = 8;

    using SpecialModeGroup::SpecialModeGroup;

    bool CanUnlock() const override { return !Unlocked() && IsEarned(); }
    void PostLoad() override;

private:
    static bool IsEarned();
};

}  // namespace BW::Data
