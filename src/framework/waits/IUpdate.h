#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Common {

/// A plain object that wants a call each frame. Once destroyed, it drops out of any list that it was added to.
class IUpdate : public Object {
public:
    virtual void Update(float deltaTime) = 0;
};

}  // namespace Orvik::Common
