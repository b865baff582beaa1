#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Components {
class FX_ParticleComponent;
}

namespace BW::GamePlay {

/// A place marked by an effect that stands above it.
class ShopPoint : public Component {
public:
    static void Describe(Fields<ShopPoint>& fields);

    void Open();
    void Close();

    /// In place of the marker that it had.
    void SpawnWayPointFX(Ref<FX_ParticleComponent> prefab);

    /// A tall trigger on the boundary layer, which answers nothing.
    void BuildColliders();

protected:
    void OnDisable() override;

private:
    void ReleaseMarker();

    Ref<FX_ParticleComponent> mFx;
};

}  // namespace BW::GamePlay
