#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// A marker that helps to lay out an area, and is hidden in play.
class AreaDesignValidator : public Component {
private:
    void OnStart() override;
};

}  // namespace BW
