/*
 * Keeps one campaign plot in focus with the camera on it, and hides plots that are not needed.
 * Init pairs plots with maps by id and marks them; a move by index then settles on a marked plot,
 * lights it and leaves it active with its direct neighbours. A move by map data, or to the special
 * plot, also starts a short routine that hides the other kind. All of this turns on m_CurMapIndex,
 * which starts at -1 and also gives the direction of travel.
 */
#include "battle/worldmap/WorldMap.h"

#include "battle/worldmap/MapView.h"
#include "battle/worldmap/WorldMapCamera.h"
#include "data/campaign/MapData.h"
#include "engine/render/Light.h"
#include "engine/scene/Singleton.h"
#include "framework/debug/Debug.h"

namespace BW {
namespace {

/// Real seconds after a focus move before the plots of the other kind are hidden.
constexpr float kHideDelay = 0.1f;

// The sun of the world map: brighter, and red, in hard mode.
constexpr float kHardIntensity = 2;
constexpr float kNormalIntensity = 1.3f;

}  // namespace

REGISTER_COMPONENT(WorldMap);

void WorldMap::Describe(Fields<WorldMap>& fields) {
    fields.Add("m_MapViews", &WorldMap::m_MapViews);
    fields.Add("m_SpecialMapView", &WorldMap::m_SpecialMapView);
    fields.Add("m_DirectionLight", &WorldMap::m_DirectionLight);
    fields.Add("m_HardModeColor", &WorldMap::m_HardModeColor);
    fields.Add("m_NormalModeColor", &WorldMap::m_NormalModeColor);
}

Ref<WorldMap> WorldMap::Instance() {
    return Singleton<WorldMap>::Get();
}

void WorldMap::OnValidate() {
    if (!m_MapViews.empty()) return;
    for (const Ref<MapView>& view : Owner().GetComponentsInChildren<MapView>()) {
        if (!view->isSpecial) m_MapViews.push_back(view);
    }
}

void WorldMap::OnCreate() {
    Singleton<WorldMap>::Claim(*this);
}

void WorldMap::Init(const List<Ref<MapData>>& maps) {
    // The special modes are always open; their screen says what they ask for.
    if (m_SpecialMapView) m_SpecialMapView->Init(true);
    for (const Ref<MapView>& view : m_MapViews) {
        const auto map =
            std::ranges::find_if(maps, [&](const Ref<MapData>& data) { return data->Id() == view->fixedId; });
        view->Owner().SetActive(map != maps.end());
        if (map != maps.end()) view->Init((*map)->Unlocked());
    }
    for (int i = 0; i < m_MapViews.Count(); ++i) {
        if (i != m_CurMapIndex) m_MapViews[i]->Highlight(false);
    }
    // On a repeated Init this restores the focus, since the loops above have activated every plot
    // with a map and dimmed none but the others. On the first, with the index at -1, nothing
    // moves.
    if (m_CurMapIndex >= 0 && m_CurMapIndex < m_MapViews.Count()) MoveToMap(m_CurMapIndex);
}

int WorldMap::FindInitialized(int from, int step) const {
    // A start outside the list ends the search at once, which is how CanMoveToNextMap and
    // CanMoveToPrevMap turn false at either end.
    for (int i = from; i >= 0 && i < m_MapViews.Count(); i += step) {
        if (m_MapViews[i]->initialized) return i;
    }
    return -1;
}

void WorldMap::MoveToMap(int mapIndex) {
    if (m_MapViews.empty()) return;
    mapIndex = Math::Clamp(mapIndex, 0, m_MapViews.Count() - 1);
    // From plot 1, a request for 2 searches upward, so if 2 has no map the focus lands on 3. When
    // nothing is found that way, the focus stays where it was.
    const int found = FindInitialized(mapIndex, m_CurMapIndex < mapIndex ? 1 : -1);
    if (found < 0) return;

    m_CurMapIndex = found;
    for (int i = 0; i < m_MapViews.Count(); ++i) {
        m_MapViews[i]->Highlight(i == found);
        // With plot 3 found, plots 2 to 4 are active.
        m_MapViews[i]->Owner().SetActive(std::abs(i - found) <= 1);
    }
    if (const Ref<WorldMapCamera> camera = WorldMapCamera::Instance()) {
        camera->SetTarget(m_MapViews[found]->Center());
    }
}

void WorldMap::MoveToMap(Ref<MapData> map) {
    const auto found =
        std::ranges::find_if(m_MapViews, [&](const Ref<MapView>& view) { return view->fixedId == map->Id(); });
    if (found == m_MapViews.end()) {
        Debug::Log("Not found map!");
        return;
    }
    MoveToMap(static_cast<int>(found - m_MapViews.begin()));
    if (m_SpecialMapView) Routines::Start(IEHideSoon({m_SpecialMapView}), this);
}

void WorldMap::MoveToSpecialMap() {
    if (!m_SpecialMapView) return;
    // An earlier move to a campaign map may have hidden it. m_CurMapIndex is left alone, so the
    // campaign focus is remembered meanwhile.
    m_SpecialMapView->Owner().SetActive(true);
    m_SpecialMapView->Highlight(true);
    if (const Ref<WorldMapCamera> camera = WorldMapCamera::Instance()) {
        camera->SetTarget(m_SpecialMapView->Center());
    }
    Routines::Start(IEHideSoon(m_MapViews), this);
}

// The list is taken by value because the routine outlives the call that starts it; a reference
// could dangle across the wait.
Routine WorldMap::IEHideSoon(List<Ref<MapView>> views) {
    co_await RealSeconds(kHideDelay);
    for (const Ref<MapView>& view : views) {
        if (view) view->Owner().SetActive(false);
    }
}

Ref<MapView> WorldMap::GetFocusedMap() {
    if (m_MapViews.empty()) return nullptr;
    // Before any move the clamp turns -1 into 0, so the first plot is reported and becomes the
    // current one.
    m_CurMapIndex = Math::Clamp(m_CurMapIndex, 0, m_MapViews.Count() - 1);
    return m_MapViews[m_CurMapIndex];
}

void WorldMap::SetHardMode(bool hardMode) {
    if (!m_DirectionLight) return;
    m_DirectionLight->SetColor(hardMode ? m_HardModeColor : m_NormalModeColor);
    m_DirectionLight->SetIntensity(hardMode ? kHardIntensity : kNormalIntensity);
}

}  // namespace BW
