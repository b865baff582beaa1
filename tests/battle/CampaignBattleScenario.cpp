/*
 * Plays battles through the pilot, from a launch without saved data up to and through the fight,
 * and judges the JSON state they leave. Play is the way in for all the tests: it restarts the
 * game, empties the data folder, launches with a seed and runs a script of one command per line.
 * What follows compares hashes, faults and progress.
 */
#include <filesystem>

#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "pilot/Pilot.h"
#include "pilot/Reports.h"
#include "support/EngineTest.h"

namespace BW {
namespace {

/// A new player's first battle, played by the pilot from the start of the game on a device with no data.
class CampaignBattleScenario : public EngineTest {
protected:
    Json Play(std::uint64_t seed, const std::string& fight) {
        Restart();
        // Without this, a second Play in one test would start from the progress the first one
        // saved, and equal seeds could no longer be compared.
        for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder()))
            std::filesystem::remove_all(entry.path());
        Pilot pilot;
        pilot.Launch(seed);
        pilot.Run("until scene SceneBattle\n" + fight);
        return GameState();
    }

    static std::string Picture() { return (std::filesystem::temp_directory_path() / "brimwald-battle.png").string(); }
};

TEST_F(CampaignBattleScenario, TheSameSeedFightsTheSameBattleWhetherOrNotItIsDrawn) {
    const Json plain = Play(3, "autoplay 15\nautoplay 25");
    EXPECT_EQ(plain["faults"].AsInteger(), 0);
    EXPECT_EQ(Play(3, "autoplay 15\nautoplay 25")["hash"].AsText(), plain["hash"].AsText());

    const std::string shot = "shot " + Picture();
    // The pictures fall between the same autoplay steps, so an equal hash means that drawing
    // changed neither the state nor the random draws.
    EXPECT_EQ(Play(3, "autoplay 15\n" + shot + "\nautoplay 25\n" + shot)["hash"].AsText(), plain["hash"].AsText());
}

TEST_F(CampaignBattleScenario, ANewPlayerWinsTheFirstBattleByTouchesAndComesHomeAtLevelTwo) {
    // Here autoplay has no time limit, and the script waits for the button before it taps its way
    // home.
    const Json state = Play(1, "autoplay\nuntil visible BtnMainMenu\ntap BtnMainMenu\nuntil scene SceneHome");
    EXPECT_EQ(state["faults"].AsInteger(), 0);
    EXPECT_EQ(state["playerLevel"].AsInteger(), 2);
    EXPECT_EQ(state["mapsCompleted"].AsInteger(), 1);
    EXPECT_GT(state["gold"].AsInteger(), 0);
}

TEST_F(CampaignBattleScenario, LeavingTheBattleAtAnyMomentLeavesNothingBehind) {
    for (const float seconds : {0.5f, 2.5f, 4.0f, 7.0f, 12.0f, 20.0f, 33.0f}) {
        Play(5, fmt::format("autoplay {}", seconds));
        Assets::Put("Scenes/Elsewhere", "{}");
        Scenes::LoadNow("Elsewhere");
        // Three seconds in an empty scene give delayed work left by the battle time to come due
        // and raise its faults.
        RunSeconds(3);
        for (const std::string& fault : Faults::Take()) ADD_FAILURE() << "after " << seconds << " s: " << fault;
    }
}

/// Whole battles, one seed after another.
using CampaignBattleSoak = CampaignBattleScenario;

// The alias gives this test a suite name of its own, so a filter can run or skip the hundred
// battles apart from the scenarios.
TEST_F(CampaignBattleSoak, EverySeedEndsInAVictoryOrADefeat) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        const Json state = Play(seed, "autoplay");
        const std::string& outcome = state["battleState"].AsText();
        EXPECT_TRUE(outcome == "Victory" || outcome == "Defeat") << "seed " << seed << " ended " << outcome;
        EXPECT_EQ(state["faults"].AsInteger(), 0) << "seed " << seed;
    }
}

}  // namespace
}  // namespace BW
