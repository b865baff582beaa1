/*
 * Checks how locale names map to languages, and that the clocks of a test run advance by frames
 * and not by real or scaled time.
 */
#include "engine/platform/Device.h"

#include "engine/platform/Clock.h"
#include "support/EngineTest.h"

using namespace Engine;
using DeviceTest = EngineTest;

TEST_F(DeviceTest, LocalesNameTheirLanguages) {
    using enum SystemLanguage;
    // Region and encoding are ignored, except that Chinese needs a script or region to tell its
    // two forms apart. "kok_IN" must not pass for Korean just because it starts with "ko".
    const std::pair<const char*, SystemLanguage> cases[] = {{"pt_BR.UTF-8", Portuguese},
                                                            {"de", German},
                                                            {"zh-Hans-TW", ChineseSimplified},
                                                            {"zh_TW", ChineseTraditional},
                                                            {"zh_", Chinese},
                                                            {"kok_IN", Unknown},
                                                            {"C", Unknown},
                                                            {"", Unknown}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST_F(DeviceTest, VirtualClocksMoveWithTheFramesAndOutlastARestart) {
    const DateTime start = Clock::UtcNow();
    const int64_t sinceBoot = Clock::MillisecondsSinceBoot();
    Time::SetScale(0);
    RunFrames(120);
    Restart();

    // 120 frames of 1/60 s make 2 s, although the time scale is 0 and a restart lies between.
    EXPECT_NEAR((Clock::UtcNow() - start).TotalSeconds(), 2, 0.001);
    EXPECT_NEAR(Clock::MillisecondsSinceBoot() - sinceBoot, 2000, 1);
}
