#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Tells when what its object draws comes into the view of a camera, and when it has left them all.
class VisibleChecker : public Component {
public:
    Action<> onBecameVisible;
    Action<> onBecameInvisible;

private:
    void OnCreate() override;
    void Report(bool visible);

    int m_VisibleCount = 0;
};

}  // namespace BW::GamePlay
