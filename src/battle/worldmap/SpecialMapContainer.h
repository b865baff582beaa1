#pragma once

#include "battle/scenery/MapTheme.h"
#include "battle/scenery/columns/RaisedColumnField.h"
#include "battle/worldmap/IMapContainer.h"

namespace BW {

/// The plot of the endless and boss-rush modes: a raised square of columns in a field of its own.
class SpecialMapContainer final : public RaisedColumnField, public IMapContainer {
public:
    static void Describe(Fields<SpecialMapContainer>& fields);

    void Highlight(bool highlighted) override;
    void Unlock(bool unlocked) override;

private:
    Asset<Material> AreaMaterial() const override;
    Asset<Material> BoundaryMaterial() const override { return m_BoundaryMat; }

    MapTheme m_Theme = MapTheme::Green;
    Asset<Material> m_BoundaryMat;
    Ref<SceneObject> m_Light;

    /// The layer that no plot light reaches.
    int m_IgnoreLightLayer = 0;
    bool m_Unlocked = false;
};

}  // namespace BW
