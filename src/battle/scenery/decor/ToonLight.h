#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Tells the toon shaders where its light comes from.
class ToonLight : public Component {
private:
    void OnUpdate() override;
};

}  // namespace BW::GamePlay
