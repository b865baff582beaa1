#pragma once

#include "framework/Namespaces.h"

namespace BW::UI {

/// Names the clip pack that goes with a weapon's model.
class Weapon3DView final : public Component {
public:
    static void Describe(Fields<Weapon3DView>& fields);

    /// The pack's path, as the characters lie above the interface.
    std::string clipsPack;
};

}  // namespace BW::UI
