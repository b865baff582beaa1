#pragma once

#include "battle/maps/AreaListMap.h"

namespace BW::GamePlay {

/// The campaign's map. Its areas are in scenes of their own, of which one at a time is loaded beside the battle.
class MapSceneManager : public AreaListMap {
public:
    static void Describe(Fields<MapSceneManager>& fields);

    Ref<AreaManager> PrevArea() const override { return AreaAt(m_PrevAreaIndex); }
    AreaTransition GetAreaTransition() const override { return AreaTransition::TeleportToNextArea; }
    Routine ActiveNextArea(bool bossArea, bool tutorial, std::string fixedArea) override;

    /// Throws: this map's areas have no numbers.
    Routine ActiveArea(int index) override;

    /// In the loaded scene.
    bool HasAvailableArea(bool bossArea) const { return !UnusedAreas(bossArea).empty(); }

    /// The names of the scenes from which such an area is taken.
    const List<std::string>& ScenesFor(bool bossArea, bool tutorial) const;
    const std::string& LoadedScene() const { return m_LoadedScene; }

private:
    std::string ChooseScene(bool bossArea, bool tutorial, const std::string& fixedArea);
    int DrawUnusedScene(int sceneCount, List<int>& used) const;
    Routine IESwitchScene(std::string scene);
    void ActiveNextInternalArea(bool bossArea);

    List<std::string> m_NormalAreasScene, m_TutorialAreasScene, m_BossAreasScene;

    /// Takes every area from the test list.
    bool m_TestMode = false;
    List<std::string> m_NormalAreasSceneTest;

    int m_CurrentSceneIndex = -1;
    std::string m_LoadedScene;
    List<int> m_SelectedNormalScenes, m_SelectedBossScenes;
};

}  // namespace BW::GamePlay
