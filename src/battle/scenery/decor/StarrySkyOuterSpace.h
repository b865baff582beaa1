#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// A sky that turns slowly.
class StarrySkyOuterSpace : public Component {
public:
    static void Describe(Fields<StarrySkyOuterSpace>& fields);

private:
    void OnUpdate() override;

    /// Degrees a second about each world axis.
    Vec3 m_RotateSpeed{};
};

}  // namespace BW::GamePlay
