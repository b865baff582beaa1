#include "screens/home/HomeTest.h"

#include "data/progress/TutorialsGroup.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"

namespace BW {

void HomeTest::GoHome(const Action<>& prepare) {
    Restart();
    Preferences::DeleteAll();
    Launch();
    // The home lessons would lead the player elsewhere; they are tested on their own. The skill lesson stays
    // undone, since endless mode opens with it, and is not due while the second battle's lesson is undone.
    for (const TutorialId lesson : {TutorialId::Battle_Control, TutorialId::Home_ClaimTowerReward,
                                    TutorialId::Home_UpgradeWeapon, TutorialId::Home_UpgradeTalent})
        Game().TutorialsGroup().Finish(lesson);
    if (prepare) prepare();
    Game().Save(true);

    Restart();
    SetTimeServiceUp(m_CheckinDue);
    Screen::Resize(m_ScreenSize);
    for (const char* battle : {"Scenes/SceneBattle", "Scenes/SceneBattleEndless", "Scenes/SceneBattleBossRush"}) {
        Assets::Put(battle, "{}");
    }
    Scenes::LoadNow("SceneHome");
    ASSERT_TRUE(RunUntil([] { return UI::PanelHome::Instance() && UI::PanelHome::Instance()->Ready(); }, 30));
}

void HomeTest::ReachLevelQuietly(int level) {
    ReachLevel(level);
    for (int gained = 0; Progress().ClaimNewLevelRewards(gained);) {
    }
}

std::string HomeTest::TextOf(std::string_view path) {
    std::string text;
    Pilot::VisitActiveObjects([&](SceneObject& object) {
        const Ref<Label> label = object.GetComponent<Label>();
        if (label && text.empty() && object.Path().ends_with(path) && Pilot::IsVisible(path)) text = label->Text();
    });
    return text;
}

bool HomeTest::Shows(std::string_view text) {
    for (const VisibleText& shown : Canvases::VisibleTexts()) {
        const Ref<Label> label = shown.graphic.As<Label>();
        if (label && label->Text() == text) return true;
    }
    return false;
}

}  // namespace BW
