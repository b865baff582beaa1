/*
 * Serves areas from one additively loaded scene at a time. ActiveNextArea stays in the loaded
 * scene while it has an unused area of the wanted kind; otherwise ChooseScene picks a name and
 * IESwitchScene swaps the scenes and refills m_Areas before ActiveNextInternalArea picks from it.
 * The area history is dropped with each scene, while the scene histories outlive the swap.
 */
#include "battle/maps/MapSceneManager.h"

#include "battle/maps/AreaManager.h"
#include "battle/maps/MapSceneAreas.h"
#include "engine/scene/Scenes.h"
#include "framework/debug/Debug.h"
#include "services/analytics/QCrashReport.h"

namespace BW::GamePlay {
namespace {

// A null operation counts as finished. The lambda holds its own share of the operation while it is
// polled.
Wait Finished(Shared<SceneOperation> operation) {
    return Until([operation] { return !operation || operation->isDone; });
}

}  // namespace

REGISTER_COMPONENT(MapSceneManager);

void MapSceneManager::Describe(Fields<MapSceneManager>& fields) {
    fields.Base<AreaListMap>();
    fields.Add("m_NormalAreasScene", &MapSceneManager::m_NormalAreasScene);
    fields.Add("m_TutorialAreasScene", &MapSceneManager::m_TutorialAreasScene);
    fields.Add("m_BossAreasScene", &MapSceneManager::m_BossAreasScene);
    fields.Add("m_TestMode", &MapSceneManager::m_TestMode);
    fields.Add("m_NormalAreasSceneTest", &MapSceneManager::m_NormalAreasSceneTest);
}

Routine MapSceneManager::ActiveNextArea(bool bossArea, bool tutorial, std::string fixedArea) {
    // The tutorial flag and the fixed name matter only when a scene has to be chosen.
    if (!HasAvailableArea(bossArea)) co_await IESwitchScene(ChooseScene(bossArea, tutorial, fixedArea));
    ActiveNextInternalArea(bossArea);
    QCrashReport::SetCustomKey("loaded_scene_battle", m_LoadedScene);
}

Routine MapSceneManager::ActiveArea(int) {
    throw std::logic_error("MapSceneManager::ActiveArea is not implemented");
}

const List<std::string>& MapSceneManager::ScenesFor(bool bossArea, bool tutorial) const {
    // The order of the tests decides: test mode overrides both flags, and a boss area in a
    // tutorial comes from the boss list.
    if (m_TestMode) return m_NormalAreasSceneTest;
    if (bossArea) return m_BossAreasScene;
    return tutorial ? m_TutorialAreasScene : m_NormalAreasScene;
}

std::string MapSceneManager::ChooseScene(bool bossArea, bool tutorial, const std::string& fixedArea) {
    const List<std::string>& scenes = ScenesFor(bossArea, tutorial);
    if (scenes.empty()) throw ContentError("the map lists no scene for this kind of area");

    if (m_ChooseRandomArea) {
        List<int>& used = bossArea ? m_SelectedBossScenes : m_SelectedNormalScenes;
        const int fixedIndex = scenes.IndexOf(fixedArea);
        // A fixed scene is taken even if already used; a name not in the list falls back to a
        // draw.
        m_CurrentSceneIndex = fixedIndex >= 0 ? fixedIndex : DrawUnusedScene(scenes.Count(), used);
        used.push_back(m_CurrentSceneIndex);
    } else {
        // From the initial -1, 3 scenes come as 0, 1, 2 and then 0 again.
        m_CurrentSceneIndex = (m_CurrentSceneIndex + 1) % scenes.Count();
    }
    return scenes[m_CurrentSceneIndex];
}

int MapSceneManager::DrawUnusedScene(int sceneCount, List<int>& used) const {
    const auto allBut = [sceneCount](const List<int>& excluded) {
        List<int> indices;
        for (int i = 0; i < sceneCount; ++i) {
            if (!excluded.Contains(i)) indices.push_back(i);
        }
        return indices;
    };

    List<int> candidates = allBut(used);
    // With scenes 0 to 2 all used and 2 the latest, the draw is between 0 and 1, so 2 does not
    // come twice running. A lone scene leaves no candidates here and is simply drawn again.
    if (candidates.empty()) {
        used.clear();
        candidates = allBut({m_CurrentSceneIndex});
    }
    return Choose(candidates.empty() ? allBut({}) : candidates);
}

Routine MapSceneManager::IESwitchScene(std::string scene) {
    co_await Finished(Scenes::UnloadAsync(m_LoadedScene));
    // Area indices refer to the old scene's list, so the history and both positions must go with
    // it.
    m_Areas.clear();
    m_SelectedAreas.clear();
    m_CurrentAreaIndex = m_PrevAreaIndex = -1;

    m_LoadedScene = scene;
    QCrashReport::SetCustomKey("loading_scene_battle", scene);
    co_await Finished(Scenes::LoadAsync(scene, SceneMode::Additive));
    co_await NextFrame();
    m_Areas = MapSceneAreas::Instance()->areas;
}

void MapSceneManager::ActiveNextInternalArea(bool bossArea) {
    List<int> candidates = UnusedAreas(bossArea);
    // The test list serves every kind of area, and its scenes need not hold them all: one of the others stands in.
    if (candidates.empty() && m_TestMode) candidates = UnusedAreas(!bossArea);
    if (candidates.empty()) {
        Debug::Log(m_ChooseRandomArea ? "No more new area, Let reset!" : "No more new area!");
    } else {
        Open(Choose(candidates));
    }
}

}  // namespace BW::GamePlay
