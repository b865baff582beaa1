#pragma once

#include "ui/scroll/MainMenuScrollItem.h"

namespace BW::UI {

/// A home page with nothing to fill from the game's data: it only shows and hides with the pager.
class PlainPage final : public MainMenuScrollItem {
public:
    static void Describe(Fields<PlainPage>& fields) { fields.Base<MainMenuScrollItem>(); }

    void Init() override {}
    void Commit() override {}
};

}  // namespace BW::UI
