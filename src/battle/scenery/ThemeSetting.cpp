/*
 * Keeps the chosen map theme in the device's preferences and paints the arena's shared materials
 * in it. The stored theme and the painted one are separate: SetTheme changes both, Paint only the
 * second, which lasts for the run. Each painting ends with an event, on which listeners such as
 * ThemedMesh read PaintedTheme and change their looks.
 */
#include "battle/scenery/ThemeSetting.h"

#include "data/settings/AssetsCollection.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Preferences.h"
#include "engine/render/gl/Texture.h"

namespace BW {
namespace {

// Stored choices are found by this exact string, so a changed key loses them.
constexpr std::string_view kThemeKey = "AresaTileTheme";

struct Painted {
    std::optional<MapTheme> theme;
    Event<> onPainted;
};

}  // namespace

void ThemeSetting::Air::Describe(Fields<Air>& fields) {
    fields.Add("sky", &Air::sky);
    fields.Add("haze", &Air::haze);
    fields.Add("fog", &Air::fog);
}

void ThemeSetting::Describe(Fields<ThemeSetting>& fields) {
    fields.Add("m_ThemeMaterial", &ThemeSetting::m_ThemeMaterial);
    fields.Add("m_SkyMaterial", &ThemeSetting::m_SkyMaterial);
    fields.Add("m_MatThemeMaps", &ThemeSetting::m_MatThemeMaps);
    fields.Add("m_TexThemeMaps", &ThemeSetting::m_TexThemeMaps);
    fields.Add("m_LightingColors", &ThemeSetting::m_LightingColors);
    fields.Add("m_Airs", &ThemeSetting::m_Airs);
}

ThemeSetting& ThemeSetting::Instance() {
    return *Assets::Require<ThemeSetting>(AssetsCollection::Instance().themeSetting);
}

MapTheme ThemeSetting::CurTheme() {
    const int stored = Preferences::GetInt(kThemeKey);
    // The theme is used as a list index without a further check, so a stored number outside 0 to
    // 6, such as 7, must become Green here.
    return stored >= 0 && stored < kMapThemeCount ? static_cast<MapTheme>(stored) : MapTheme::Green;
}

void ThemeSetting::SetCurTheme(MapTheme theme) {
    Preferences::SetInt(kThemeKey, static_cast<int>(theme));
}

MapTheme ThemeSetting::GetNextTheme() {
    // Wraps at the end: White is 6, and (6 + 1) % 7 gives 0, Green.
    return static_cast<MapTheme>((static_cast<int>(CurTheme()) + 1) % kMapThemeCount);
}

MapTheme ThemeSetting::PaintedTheme() {
    return PerRun<Painted>().theme.value_or(CurTheme());
}

Event<>& ThemeSetting::OnPainted() {
    return PerRun<Painted>().onPainted;
}

void ThemeSetting::SetTheme(MapTheme theme) {
    SetCurTheme(theme);
    Paint(theme);
}

void ThemeSetting::Paint(MapTheme theme) {
    // Set before the event is raised, because the listeners ask PaintedTheme what to show.
    PerRun<Painted>().theme = theme;
    m_ThemeMaterial->SetMainTexture(GetTileTheme(theme));

    const Air& air = GetAir(theme);
    m_SkyMaterial->SetMainColor(air.sky);
    m_SkyMaterial->SetColor("_HazeColor", air.haze);
    AssetsCollection::Instance().matFog->SetMainColor(air.fog);
    PerRun<Painted>().onPainted.Raise();
}

}  // namespace BW
