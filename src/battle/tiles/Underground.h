#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// On a trigger below the arena: puts the characters that fall into it back on a spawn point.
class Underground : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace BW::GamePlay
