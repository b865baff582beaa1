#pragma once

#include "framework/Namespaces.h"

namespace BW {

class IMapContainer;

/// One plot of the world map, and the map that it stands for.
class MapView final : public Component {
public:
    static void Describe(Fields<MapView>& fields);

    void Init(bool unlocked);
    void Highlight(bool highlighted);

    /// What the camera follows.
    SceneObject& Center() const { return m_Center ? *m_Center : Owner(); }

    /// The plot of the special modes.
    bool isSpecial = false;

    /// The campaign map that it shows.
    int fixedId = 0;

    /// It has been told whether its map is unlocked.
    bool initialized = false;

private:
    IMapContainer* Container() const;

    Ref<SceneObject> m_Center;
};

}  // namespace BW
