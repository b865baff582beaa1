#pragma once

#include "data/modes/SpecialModeGroup.h"

namespace BW::Data {

/// The endless mode opens after the last tutorial, or else at the first start above player level 3.
class EndlessModeGroup : public SpecialModeGroup {
public:
    using SpecialModeGroup::SpecialModeGroup;

    bool CanUnlock() const override;
    void PostLoad() override;
};

}  // namespace BW::Data
