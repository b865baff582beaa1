#include <set>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// Shows nothing, and counts its steps.
class Ticker : public Drawable {
public:
    static void Describe(Fields<Ticker>& fields) { fields.Base<Drawable>(); }
    Bounds WorldBounds() const override { return {Owner().Position(), Vec3(1)}; }
    void Submit(DrawList&) const override {}

    int steps = 0;

private:
    void Step() override { ++steps; }
};

/// Shows nothing, and has nothing to step.
class Still : public Drawable {
public:
    static void Describe(Fields<Still>& fields) { fields.Base<Drawable>(); }
    Bounds WorldBounds() const override { return {Owner().Position(), Vec3(1)}; }
    void Submit(DrawList&) const override {}
};

REGISTER_COMPONENT(Ticker);
REGISTER_COMPONENT(Still);

using DrawableTest = EngineTest;

/// What the roster should hold: the enabled drawables, in any order.
std::set<const Drawable*> Enabled(const List<Ref<Ticker>>& tickers, const List<Ref<Still>>& stills) {
    std::set<const Drawable*> enabled;
    for (const Ref<Ticker>& ticker : tickers)
        if (ticker->IsEnabled()) enabled.insert(ticker.Get());
    for (const Ref<Still>& still : stills)
        if (still->IsEnabled()) enabled.insert(still.Get());
    return enabled;
}

std::set<const Drawable*> Rostered() {
    std::set<const Drawable*> rostered;
    for (const Ref<Drawable>& drawable : Drawable::All()) rostered.insert(drawable.Get());
    return rostered;
}

TEST_F(DrawableTest, EveryEnabledStepperStepsAndEveryWatcherHearsWhateverTheOrderOfSwitching) {
    Spawn<Camera>(R"({"position": [0, 0, -5], "Camera": {"orthographic": true}})");
    constexpr int kEach = 6;
    List<Ref<Ticker>> tickers;
    List<Ref<Still>> stills;
    List<int> expectedSteps(kEach, 0);
    List<List<bool>> reports(kEach);
    for (int i = 0; i < kEach; ++i) {
        tickers.push_back(Spawn<Ticker>(R"({"Ticker": {}})"));
        stills.push_back(Spawn<Still>(R"({"Still": {}})"));
    }
    RunFrames();
    for (int i = 0; i < kEach; ++i) expectedSteps[i] = 1;

    // Switching in a scrambled order moves the others about in the roster; watching starts at odd moments, on and off;
    // a still that is destroyed and made anew leaves its number in the roster's bookkeeping to the next.
    std::uint32_t seed = 7;
    const auto next = [&](int below) { return static_cast<int>((seed = seed * 1664525u + 1013904223u) >> 16) % below; };
    for (int round = 0; round < 200; ++round) {
        const int pick = next(kEach);
        if (next(2) == 0) {
            tickers[pick]->SetEnabled(!tickers[pick]->IsEnabled());
        } else if (round < 20 && next(3) == 0) {
            stills[pick]->Owner().DestroyImmediately();
            stills[pick] = Spawn<Still>(R"({"Still": {}})");
        } else {
            stills[pick]->SetEnabled(!stills[pick]->IsEnabled());
        }
        if (const int watched = round / 10 - 2; round % 10 == 0 && watched >= 0 && watched < kEach) {
            stills[watched]->WatchVisibility(
                [&reports, watched](bool visible) { reports[watched].push_back(visible); });
        }
        ASSERT_EQ(Rostered(), Enabled(tickers, stills)) << "in round " << round;
        RunFrames();
        for (int i = 0; i < kEach; ++i) {
            if (tickers[i]->IsEnabled()) ++expectedSteps[i];
            ASSERT_EQ(tickers[i]->steps, expectedSteps[i]) << "ticker " << i << " in round " << round;
        }
    }

    for (const Ref<Still>& still : stills) still->SetEnabled(true);
    RunFrames();
    for (const Ref<Still>& still : stills) still->Owner().SetPosition({0, 100, 0});
    RunFrames();
    for (int i = 0; i < kEach; ++i) EXPECT_EQ(reports[i], List<bool>({true, false})) << "still " << i;
}

TEST_F(DrawableTest, AWatcherAddedWhileEnabledHearsWithoutASwitch) {
    Spawn<Camera>(R"({"position": [0, 0, -5], "Camera": {"orthographic": true}})");
    const Ref<Still> still = Spawn<Still>(R"({"Still": {}})");
    RunFrames();  // Its step is the empty one, so from now on the drawables' step passes it by until it is watched.
    List<bool> reports;
    still->WatchVisibility([&reports](bool visible) { reports.push_back(visible); });
    RunFrames();
    still->Owner().SetPosition({0, 100, 0});
    RunFrames();
    EXPECT_EQ(reports, List<bool>({true, false}));
}

}  // namespace
}  // namespace Engine
