#include <filesystem>

#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "pilot/Pilot.h"
#include "pilot/Reports.h"
#include "support/EngineTest.h"

namespace BW {
namespace {

/// Random play from a new game, and from the test saves of a middle and a late player.
class MonkeyScenario : public EngineTest {
protected:
    void Play(std::uint64_t seed, const std::string& save, int seconds) {
        Restart();
        for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder()))
            std::filesystem::remove_all(entry.path());
        Pilot pilot;
        pilot.Launch(seed);
        pilot.Run(save.empty() ? "until scene SceneBattle" : "wait 3\noption " + save + "\nuntil scene SceneHome");
        pilot.Run(fmt::format("monkey {}", seconds));
        for (const std::string& fault : Faults::Take()) ADD_FAILURE() << save << " seed " << seed << ": " << fault;
    }
};

TEST_F(MonkeyScenario, NoSaveFaultsOrTrapsThePlayer) {
    Play(1, "", 60);
    Play(2, "level_15", 60);
    Play(3, "level_45", 60);
}

/// Longer, over more seeds.
using MonkeySoak = MonkeyScenario;

TEST_F(MonkeySoak, NoSaveFaultsOrTrapsThePlayerOverManySeeds) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        for (const char* save : {"", "level_10", "level_25", "level_50"}) Play(seed, save, 300);
    }
}

}  // namespace
}  // namespace BW
