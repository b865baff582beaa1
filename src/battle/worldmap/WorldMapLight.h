#pragma once

#include "battle/scenery/MapTheme.h"

namespace Engine {
class Light;
}

namespace BW {

/// The lamp over a plot, in the colour of the plot's theme.
class WorldMapLight final : public Component {
public:
    static void Describe(Fields<WorldMapLight>& fields);

    void SetTheme(MapTheme theme);

private:
    void OnValidate() override;

    MapTheme m_Theme = MapTheme::Green;
    Ref<Light> m_Light;
};

}  // namespace BW
