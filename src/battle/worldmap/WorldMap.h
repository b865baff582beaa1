#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Light;
}

namespace BW::Data {
class MapData;
}

namespace BW {

class MapView;

/// The little world behind the campaign screen: a plot for each map, of which one is in focus.
class WorldMap : public Component {
public:
    static void Describe(Fields<WorldMap>& fields);

    static Ref<WorldMap> Instance();

    /// Keeps the plots of these maps, and tells each whether it is unlocked.
    void Init(const List<Ref<MapData>>& maps);

    /// A plot that has no map is passed over, in the direction of travel.
    void MoveToMap(int mapIndex);

    // These two hide the other kind of plot a moment later.
    void MoveToMap(Ref<MapData> map);
    void MoveToSpecialMap();

    Ref<MapView> GetFocusedMap();
    bool CanMoveToNextMap() const { return FindInitialized(m_CurMapIndex + 1, 1) >= 0; }
    bool CanMoveToPrevMap() const { return FindInitialized(m_CurMapIndex - 1, -1) >= 0; }

    void SetHardMode(bool hardMode);

private:
    void OnValidate() override;
    void OnCreate() override;

    /// -1 when the search leaves the list.
    int FindInitialized(int from, int step) const;
    Routine IEHideSoon(List<Ref<MapView>> views);

    /// Unless given, the campaign plots below its object.
    List<Ref<MapView>> m_MapViews;
    Ref<MapView> m_SpecialMapView;
    Ref<Light> m_DirectionLight;
    Color m_HardModeColor, m_NormalModeColor;

    int m_CurMapIndex = -1;
};

}  // namespace BW
