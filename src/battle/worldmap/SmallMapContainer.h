#pragma once

#include "battle/scenery/MapTheme.h"
#include "battle/worldmap/IMapContainer.h"
#include "engine/math/Bounds.h"
#include "framework/Namespaces.h"

namespace BW {

class WorldMapBuilder;
class WorldMapLight;

/// The plot of one campaign map: the background columns inside its footprint, merged into one mesh in its theme.
class SmallMapContainer final : public Component, public IMapContainer {
public:
    static void Describe(Fields<SmallMapContainer>& fields);

    void Highlight(bool highlighted) override;
    void Unlock(bool unlocked) override;

    /// Takes its columns from the builder and merges them. Part of building the world, before play.
    void BuildArea();
    void ActiveCollumns(bool active);

    MapTheme Theme() const { return m_Theme; }

    /// Boxes about the plot's position.
    const List<Bounds>& GetBounds() const { return m_Bounds; }

private:
    void OnStart() override { StartRoutine(IEStart()); }
    void OnUpdate() override;

    Routine IEStart();
    void ApplyShadow();
    bool Holds(const Vec3& position, const Bounds& box) const;
    void SeatProps() const;

    Ref<WorldMapBuilder> m_WorldMapBuilder;
    List<Bounds> m_Bounds;
    Ref<SceneObject> m_CombinedMesh;
    MapTheme m_Theme = MapTheme::Green;
    Ref<WorldMapLight> m_Light;

    /// The layer that no plot light reaches.
    int m_IgnoreLightLayer = 0;
    List<Ref<SceneObject>> m_Collumns;

    /// Scenery that stands on the plot: each is lifted onto the column under it and painted in the plot's theme.
    List<Ref<SceneObject>> m_Props;

    bool m_Unlocked = false;
    bool m_Highlighted = false;

    /// The home-shadow switch as it was last applied.
    bool m_Shadows = false;
};

}  // namespace BW
