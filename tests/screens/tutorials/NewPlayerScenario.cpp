#include "battle/flow/Battle.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/economy/LogicAPI.h"
#include "data/ids/IDs.h"
#include "data/progress/ProgressGroup.h"
#include "data/progress/TutorialsGroup.h"
#include "data/runs/AreaStatistics.h"
#include "data/skills/SkillsGroup.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "pilot/Pilot.h"
#include "pilot/Reports.h"
#include "support/EngineTest.h"

namespace BW {
namespace {

using Data::GameData;
using GamePlay::AreaStatistics;
using GamePlay::Battle;

GameData& Save() {
    return *GameData::Instance();
}

bool Finished(TutorialId lesson) {
    return Save().TutorialsGroup().GetTutorial(lesson)->Finished();
}

/// A new player, by touches alone, from the first battle through every lesson of the home and of the second battle.
class NewPlayerScenario : public EngineTest {
protected:
    bool Says(std::string_view text) { return m_Pilot.Run("ui").find(text) != std::string::npos; }

    /// The text that the pilot lists for a visible label; empty when there is none.
    std::string TextAt(std::string_view path) {
        for (const std::string& line : Split(m_Pilot.Run("ui"), '\n')) {
            const std::size_t open = line.find('"');
            if (line.starts_with("text ") && line.find(std::string(path) + " ") != std::string::npos &&
                open != std::string::npos)
                return line.substr(open + 1, line.size() - open - 2);
        }
        return {};
    }

    /// Waits for the lesson's speech, lets its first half second pass, and taps it away.
    void TapThroughDialog() {
        m_Pilot.Run("until visible PanelDialog/Window/Text \n wait 0.6 \n tap 270 300 \n wait 1");
    }

    /// From the results of a won battle to the home screen, past the level-up popup.
    void GoHomeFromVictory() {
        m_Pilot.Run("until visible BtnMainMenu \n tap BtnMainMenu \n until scene SceneHome");
        m_Pilot.Run("until visible PopupLevelUp/Window/BtnContinue \n tap PopupLevelUp/Window/BtnContinue \n wait 1");
    }

    /// The hero falls with no life left, the free chance to go on runs out, and the results lead home.
    void LoseAndGoHome() {
        Battle::Player()->record.deathCount = Battle::Player()->GetMaxLives() - 1;
        Battle::Instance()->KillPlayer();
        m_Pilot.Run("until visible Final/Footer/BtnMainMenu \n wait 1 \n tap Final/Footer/BtnMainMenu");
        m_Pilot.Run("until scene SceneHome \n wait 4");
    }

    Pilot m_Pilot;
};

TEST_F(NewPlayerScenario, TakesEveryLessonByTouchesAloneAndKeepsWhatItEarned) {
    m_Pilot.Launch();

    // The first battle: a name and a look, then the fight that the lesson leads.
    m_Pilot.Run("until scene SceneBattle");
    TapThroughDialog();
    m_Pilot.Run("until visible PanelCustomizeCharacter/Window/Buttons/BtnOk");
    m_Pilot.Run("tap HeadRow/BtnNext \n tap PanelCustomizeCharacter/Window/Buttons/BtnOk \n wait 1 \n autoplay");
    ASSERT_EQ(GameState()["battleState"].AsText(), "Victory");
    EXPECT_TRUE(Finished(TutorialId::Battle_Control));
    m_Pilot.Run("until visible BtnMainMenu \n wait 2");
    const int firstWin = LogicAPI::GetRequiredExp(1);
    EXPECT_EQ(Save().ProgressGroup().PlayerExp(), firstWin) << "the first win brings exactly the second level";
    EXPECT_EQ(Save().ProgressGroup().PlayerLevel(), 2);
    EXPECT_EQ(TextAt("PanelVictory/Window/Rewards/Reward/Label"), ToText(firstWin))
        << "the results show the experience that the win pays";

    // Home: the tower rewards, the weapon, the talents.
    GoHomeFromVictory();
    TapThroughDialog();
    m_Pilot.Run("tap AreaRewards \n until visible PanelAreaRewards/Safe/Frame/Close \n wait 1");
    EXPECT_TRUE(Finished(TutorialId::Home_ClaimTowerReward));
    m_Pilot.Run("tap PanelAreaRewards/Safe/Frame/Close \n wait 1");

    TapThroughDialog();
    const int gold = Save().CurrenciesGroup().TotalGold();
    m_Pilot.Run("tap TabEquipment \n wait 1.5 \n tap Weapon/Unlocked/Buttons/BtnUpgrade \n wait 1");
    TapThroughDialog();
    m_Pilot.Run("tap PanelSelectEquipment/Window/Buttons/BtnUpgrade \n wait 1");
    EXPECT_TRUE(Finished(TutorialId::Home_UpgradeWeapon));
    EXPECT_EQ(Save().CurrenciesGroup().TotalGold(), gold - 1000);
    m_Pilot.Run("tap PanelSelectEquipment/Window/Close \n wait 1");

    TapThroughDialog();
    m_Pilot.Run("tap TabTalent \n wait 1.5 \n tap Row/Selections/Cell \n wait 1");
    EXPECT_TRUE(Finished(TutorialId::Home_UpgradeTalent));
    m_Pilot.Run("tap WidgetInfo/BtnAddPoint \n wait 0.5 \n tap TabCampaign \n wait 2");
    if (Says("PanelCheckin/Window/Buttons/BtnClaim")) {
        m_Pilot.Run("tap PanelCheckin/Window/Buttons/BtnClaim \n wait 1 \n tap PopupRewards/BtnClaim \n wait 1");
    }

    // The second battle teaches the skill: charged by moving, fired by a double tap.
    m_Pilot.Run("tap ScreenCampaign/Main/Room/Play \n until scene SceneBattle");
    TapThroughDialog();
    for (int drag = 0; drag < 20 && !Says("Fully charged"); ++drag) {
        m_Pilot.Run(drag % 2 ? "drag 270 700 270 900 1" : "drag 270 900 270 700 1");
    }
    ASSERT_TRUE(Says("Fully charged"));
    TapThroughDialog();
    m_Pilot.Run("autoplay");
    EXPECT_TRUE(Finished(TutorialId::Battle_UseSkill));

    // Home again: the skill's own lesson.
    GoHomeFromVictory();
    m_Pilot.Run("until visible PanelDialog/Window/Text \n wait 0.6 \n tap TabEquipment \n wait 1.5 \n tap Tabs/Powers");
    m_Pilot.Run("wait 1 \n tap Skill/Unlocked/Buttons/BtnUpgrade \n wait 1.5");
    m_Pilot.Run("tap PopupActiveSkill/Window/Buttons/BtnUpgrade \n wait 1");
    EXPECT_TRUE(Finished(TutorialId::Home_UpgradeSkill));
    EXPECT_EQ(GameState()["faults"].AsNumber(), 0);

    // All of it holds across a restart.
    QuitAndRestart();
    m_Pilot.Launch();
    m_Pilot.Run("until scene SceneHome \n wait 2");
    for (const TutorialId lesson :
         {TutorialId::Battle_Control, TutorialId::Home_ClaimTowerReward, TutorialId::Home_UpgradeWeapon,
          TutorialId::Home_UpgradeTalent, TutorialId::Battle_UseSkill, TutorialId::Home_UpgradeSkill}) {
        EXPECT_TRUE(Finished(lesson)) << EnumName(lesson);
    }
    EXPECT_EQ(Save().SkillsGroup().GetActiveSkill(1)->Level(), 2);
    EXPECT_EQ(GameState()["mapsCompleted"].AsNumber(), 2);
}

TEST_F(NewPlayerScenario, LosingTheFirstBattlesStillLeadsOnAndKeepsWhatWasEarned) {
    m_Pilot.Launch();
    m_Pilot.Run("until scene SceneBattle");
    TapThroughDialog();
    m_Pilot.Run("until visible PanelCustomizeCharacter/Window/Buttons/BtnOk");
    m_Pilot.Run("tap PanelCustomizeCharacter/Window/Buttons/BtnOk \n wait 1");
    // The lesson keeps the first two areas calm, and a death there does not count: the hero falls in the third.
    const auto inThirdArea = [] {
        const Shared<AreaStatistics> area = Battle::CurrentAreaStats();
        return area && area->areaId >= 3;
    };
    for (int second = 0; second < 300 && !inThirdArea(); ++second) m_Pilot.Run("autoplay 1");
    ASSERT_TRUE(inThirdArea());
    LoseAndGoHome();
    EXPECT_TRUE(Finished(TutorialId::Battle_Control)) << "a lost battle ends the lesson too";
    EXPECT_EQ(Save().ProgressGroup().PlayerLevel(), 1);
    const int exp = Save().ProgressGroup().PlayerExp();
    EXPECT_GT(exp, 0) << "half of what was earned";

    // Still level 1, but an area was cleared: its reward is shown first, and the next battle costs nothing.
    TapThroughDialog();
    m_Pilot.Run("tap AreaRewards \n until visible PanelAreaRewards/Safe/Frame/Close \n wait 1");
    m_Pilot.Run("tap PanelAreaRewards/Safe/Frame/Close \n wait 1");
    EXPECT_TRUE(Finished(TutorialId::Home_ClaimTowerReward));
    const int stamina = Save().CurrenciesGroup().Value(IDs::CURRENCY_STAMINA);
    m_Pilot.Run("tap ScreenCampaign/Main/Room/Play \n until scene SceneBattle \n wait 3");
    EXPECT_EQ(Save().CurrenciesGroup().Value(IDs::CURRENCY_STAMINA), stamina);
    EXPECT_FALSE(Says("PanelCustomizeCharacter")) << "the lesson is not given again";
    m_Pilot.Run("autoplay 5");
    LoseAndGoHome();
    EXPECT_GT(Save().ProgressGroup().PlayerExp(), exp);
    EXPECT_EQ(GameState()["faults"].AsNumber(), 0);

    const int kept = Save().ProgressGroup().PlayerExp();
    QuitAndRestart();
    m_Pilot.Launch();
    m_Pilot.Run("until scene SceneHome");
    EXPECT_EQ(Save().ProgressGroup().PlayerExp(), kept);
}

}  // namespace
}  // namespace BW
