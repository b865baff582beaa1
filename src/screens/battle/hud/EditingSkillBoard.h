#pragma once

#include "framework/Namespaces.h"

namespace BW::UI {

/// Marks the board on which skills were once arranged. It does nothing.
class EditingSkillBoard final : public Component {
public:
    static void Describe(Fields<EditingSkillBoard>&) {}
};

}  // namespace BW::UI
