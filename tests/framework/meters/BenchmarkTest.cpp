/*
 * Steps the runtime at fixed frame rates and reads what the meter measured. There is one meter at
 * a time, shared through Benchmark::Instance.
 */
#include "framework/meters/Benchmark.h"

#include "engine/Runtime.h"
#include "engine/canvas/graphics/Label.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::IsEmpty;

class BenchmarkTest : public EngineTest {
protected:
    static void RunAt(int framesPerSecond, int seconds) {
        for (int i = 0; i < framesPerSecond * seconds; ++i) Runtime::Step(1.0 / framesPerSecond);
    }
};

TEST_F(BenchmarkTest, AMeterMadeOnDemandKeepsMeasuring) {
    const Ref<Benchmark> meter = Benchmark::Instance();
    // The meter made by Instance already exists, so this second one does not survive and the
    // reference is empty.
    const auto second = Spawn<Benchmark>(R"({"Benchmark": {}})");
    const auto label = Spawn<Label>(R"({"RectTransform": {}, "Label": {}, "FPS": {}})");
    RunAt(64, 1);
    RunAt(32, 1);
    // The highest value is 60 although the first second ran at 64.
    EXPECT_THAT((List<int>{meter->fps, meter->minFps, meter->maxFps}), ElementsAre(32, 32, 60));
    EXPECT_EQ(label->Text(), "FPS: 32");
    EXPECT_FALSE(second);
}

TEST_F(BenchmarkTest, ATimedRunWakesAnIdleMeterAndReportsOnce) {
    const auto meter = Spawn<Benchmark>(R"({"Benchmark": {}})");
    RunAt(32, 2);
    EXPECT_EQ(Benchmark::Instance(), meter);
    EXPECT_EQ(meter->fps, 0);

    List<int> reports;
    // The 2 is a wait before the 3 measured seconds, so the report comes after 5: not yet at 4,
    // but there by 6.
    meter->StartBenchmark(3, [&](int fps, int, int) { reports.push_back(fps); }, 2);
    RunAt(32, 4);
    EXPECT_THAT(reports, IsEmpty());
    RunAt(32, 2);
    EXPECT_THAT(reports, ElementsAre(32));
    EXPECT_FALSE(meter->IsEnabled());
}

}  // namespace
}  // namespace Orvik
