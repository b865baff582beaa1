#pragma once

#include "ui/panels/PanelController.h"

namespace BW::Test {

/// The panel of the weapon test scene.
class TestWeaponMainPanel final : public PanelController {
public:
    /// The one in the loaded scenes, looked up on first use.
    static Ref<TestWeaponMainPanel> Instance();

    /// Shows it, once the game has started up.
    void Init() override;
};

}  // namespace BW::Test
