#pragma once

#include "battle/scenery/MapTheme.h"
#include "engine/render/Material.h"

namespace BW {

/// The looks of the themes. Each list has one entry for each.
class ThemeSetting {
public:
    /// The colours behind everything.
    struct Air {
        static void Describe(Fields<Air>& fields);

        Color sky, haze, fog;
    };

    static void Describe(Fields<ThemeSetting>& fields);

    /// The one that the assets collection names.
    static ThemeSetting& Instance();

    /// That of the plot last looked at, which the device remembers.
    static MapTheme CurTheme();
    static void SetCurTheme(MapTheme theme);
    static MapTheme GetNextTheme();

    /// Makes it the current theme, and paints the arena in it.
    void SetTheme(MapTheme theme);
    /// Paints the arena in a theme, floor, sky and fog, and leaves the current one as it is.
    void Paint(MapTheme theme);
    /// What the arena was last painted in; the current theme before any painting.
    static MapTheme PaintedTheme();
    /// Raised after each painting, so that what stands in the arena can change with it.
    static Event<>& OnPainted();
    void NextTheme() { SetTheme(GetNextTheme()); }

    Asset<Texture> GetTileTheme(MapTheme theme) const { return m_TexThemeMaps[static_cast<int>(theme)]; }
    Asset<Material> GetMapTheme(MapTheme theme) const { return m_MatThemeMaps[static_cast<int>(theme)]; }
    Color GetLightningColor(MapTheme theme) const { return m_LightingColors[static_cast<int>(theme)]; }
    const Air& GetAir(MapTheme theme) const { return m_Airs[static_cast<int>(theme)]; }

private:
    // What the arena is drawn with. Its fog is that of the assets collection.
    Asset<Material> m_ThemeMaterial, m_SkyMaterial;

    List<Asset<Material>> m_MatThemeMaps;
    List<Asset<Texture>> m_TexThemeMaps;
    List<Color> m_LightingColors;
    List<Air> m_Airs;
};

}  // namespace BW
