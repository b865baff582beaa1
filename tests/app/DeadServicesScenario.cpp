/*
 * Plays a new player's first battles through the pilot while no service is of any use. The fixture
 * first gives every local back end the tested behaviour and points the web addresses at something
 * dead, then the test launches the game and drives it by text commands. The same story runs twice,
 * once with services that fail and once with services that stay silent.
 */
#include <optional>

#include "engine/core/Json.h"
#include "framework/net/WebServices.h"
#include "pilot/Pilot.h"
#include "pilot/Reports.h"
#include "services/local/LocalAdverts.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalCore.h"
#include "services/local/LocalCrashes.h"
#include "services/local/LocalPlayers.h"
#include "services/local/LocalRemote.h"
#include "services/local/LocalSavedGames.h"
#include "services/local/LocalStore.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace BW {
namespace {

/// A new player's game with every service down: the local back ends, and the servers of time and of the probe.
class DeadServicesScenario : public EngineTest, public testing::WithParamInterface<Behaviour> {
protected:
    void TakeServicesDown() {
        const Behaviour behaviour = GetParam();
        PerRun<LocalCore>().behaviour = behaviour;
        PerRun<LocalAnalytics>().behaviour = behaviour;
        PerRun<LocalCrashes>().behaviour = behaviour;
        PerRun<LocalRemote>().behaviour = behaviour;
        PerRun<LocalAdverts>().behaviour = behaviour;
        PerRun<LocalPlayers>().behaviour = behaviour;
        PerRun<LocalSavedGames>().behaviour = behaviour;
        PerRun<LocalStore>().behaviour = behaviour;

        // A malformed address fails at once; the loopback server takes the request and never answers.
        std::string url = "http://no such host";
        // The server is created only for the silent case. As a member of the fixture it outlives
        // the whole test, so requests made late in the game still find it.
        if (behaviour == Behaviour::StaySilent) {
            m_Server.emplace().StaySilent();
            url = m_Server->Url();
        }
        WebServices& web = WebServices::Instance();
        web.timeServiceHost = url.substr(std::strlen("http://"));
        web.probeUrl = url + "/world";
        web.probeUrlChinese = url + "/china";
    }

    std::optional<LoopbackServer> m_Server;
};

TEST_P(DeadServicesScenario, ANewPlayerWinsTheFirstBattleComesHomeAndPlaysTheNext) {
    // This comes before the launch, so that start-up itself already meets the dead services.
    TakeServicesDown();
    Pilot pilot;
    pilot.Launch();
    pilot.Run("until scene SceneBattle");
    try {
        pilot.Run("autoplay");
    } catch (const PilotError&) {
        // Signed out, the hero has no name until the player gives one.
        ASSERT_TRUE(Pilot::IsVisible("BtnRandomName")) << pilot.Run("ui");
        // The autoplay that was interrupted by the exception is started again once the name is
        // confirmed.
        pilot.Run("tap BtnRandomName\ntap PanelCustomizeCharacter/BtnOk\nautoplay");
    }
    pilot.Run("until visible BtnMainMenu\ntap BtnMainMenu\nuntil scene SceneHome\nwait 5");
    const Json state = GameState();
    EXPECT_EQ(state["faults"].AsInteger(), 0);
    EXPECT_EQ(state["mapsCompleted"].AsInteger(), 1);
    EXPECT_EQ(state["playerLevel"].AsInteger(), 2);

    // Battle 1 of this second run is on map 2, which shows that the win on map 1 was kept. The
    // career must also end at home.
    EXPECT_THAT(pilot.Run("career 1"), testing::HasSubstr("battle 1: map 2"));
    EXPECT_EQ(GameState()["scene"].AsText(), "SceneHome");
}

INSTANTIATE_TEST_SUITE_P(, DeadServicesScenario, testing::Values(Behaviour::Fail, Behaviour::StaySilent),
                         [](const auto& info) { return info.param == Behaviour::Fail ? "Failing" : "Silent"; });

}  // namespace
}  // namespace BW
