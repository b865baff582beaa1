#include "battle/flow/Battle.h"
#include "battle/maps/AreaManager.h"
#include "battle/maps/BattleMap.h"
#include "bench/Game.h"
#include "engine/scene/Scenes.h"

namespace Bench::Game {
namespace {

/// Frames after which a change that has not ended counts as stuck.
constexpr int kPatience = 120 * 60;

/// A second, in which a new scene starts what it shows.
constexpr int kSettlingFrames = 60;

/// Steps timed frames until the condition holds, and gives the longest.
double LongestFrameUntil(Session& session, const Function<bool()>& done, benchmark::State& state) {
    double longest = 0;
    for (int frame = 0; !done(); ++frame) {
        if (frame == kPatience) {
            state.SkipWithError("the change never ended");
            break;
        }
        longest = std::max(longest, session.TimedFrame());
    }
    return longest;
}

bool Fighting() {
    return Battle::Instance() && Battle::Instance()->IsRunning();
}

/// From the clearing of an area to the fight in the next: the loot, the pick, the walk and the new ground.
void AreaLoad(benchmark::State& state) {
    Session session;
    session.Run("option PlayerNoDead on \n option AutoSelectPA on");
    session.EnterBattle();
    double longest = 0;
    for (auto _ : state) {
        const Ref<AreaManager> cleared = BattleMap::Instance()->CurrentArea();
        session.Run("option ClearArea");
        const double frame = LongestFrameUntil(
            session, [&] { return BattleMap::Instance()->CurrentArea() != cleared && Fighting(); }, state);
        longest = std::max(longest, frame);
        state.SetIterationTime(frame / 1000);
    }
    state.counters["longest_ms"] = longest;
    Session::ReportFaults(state);
}

/// From the tap on Play at home to the fight, and from the pause's way home back to it.
void HomeLoad(benchmark::State& state) {
    Session session;
    session.Run("option PlayerNoDead on \n option AutoSelectPA on");
    double longest = 0;
    for (auto _ : state) {
        session.ReadyHome();
        double frame = session.TimedTap("ScreenCampaign/Main/Room/Play");
        frame = std::max(frame, LongestFrameUntil(session, Fighting, state));
        session.OpenPause();
        frame = std::max(frame, session.TimedTap("PanelPause/BtnMainMenu"));
        frame = std::max(frame, LongestFrameUntil(session, [] { return Scenes::IsLoaded("SceneHome"); }, state));
        // Home's own start, its pages and popups, come in the frames after.
        for (int settling = 0; settling < kSettlingFrames; ++settling) frame = std::max(frame, session.TimedFrame());
        longest = std::max(longest, frame);
        state.SetIterationTime(frame / 1000);
    }
    state.counters["longest_ms"] = longest;
    Session::ReportFaults(state);
}

BENCHMARK(AreaLoad)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HomeLoad)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench::Game
