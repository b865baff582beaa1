/*
 * Checks what scene loads and unloads report through a progress and a completion callback, both
 * recorded by the fixture. Every test starts in "Old", with two more empty scenes registered, and
 * must run frames itself for pending work to advance. Completion records the active scene's name,
 * which shows whether it came before or after the switch.
 */
#include "framework/scene/SceneLoader.h"

#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::IsEmpty;

class SceneLoaderTest : public EngineTest {
protected:
    SceneLoaderTest() {
        for (const char* name : {"Old", "New", "Area"}) Assets::Put(std::string("Scenes/") + name, "{}");
        Scenes::LoadNow("Old");
    }

    List<float> m_Progress;

    /// The active scene at each completion.
    List<std::string> m_Completions;
    Action<float> m_OnProgress = [this](float progress) { m_Progress.push_back(progress); };
    Action<> m_OnCompleted = [this] { m_Completions.push_back(Scenes::ActiveName()); };
};

TEST_F(SceneLoaderTest, CompletesWhileTheOldSceneIsStillAlive) {
    SceneLoader::LoadSceneAsync("New", false, true, m_OnProgress, m_OnCompleted);
    RunFrames(5);
    EXPECT_THAT(m_Progress, ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(m_Completions, ElementsAre("Old"));
    EXPECT_EQ(Scenes::ActiveName(), "New");

    // The requested scene is already active, so no operation is returned, but completion still
    // arrives at once, without a frame being run.
    EXPECT_FALSE(SceneLoader::LoadSceneAsync("New", false, true, nullptr, m_OnCompleted));
    EXPECT_THAT(m_Completions, ElementsAre("Old", "New"));
}

TEST_F(SceneLoaderTest, AFixedLoadTimeRunsOutInAPausedGameAndTheCallerActivates) {
    // A scale of 0 stops game time, so the 2 second load can run out only if it is measured in
    // unscaled time.
    Time::SetScale(0);
    const auto operation = SceneLoader::LoadSceneAsync("New", false, false, m_OnProgress, m_OnCompleted, 2);
    RunSeconds(1.9f);
    EXPECT_THAT(m_Completions, IsEmpty());
    RunSeconds(0.3f);
    EXPECT_THAT(m_Completions, ElementsAre("Old"));
    EXPECT_TRUE(std::is_sorted(m_Progress.begin() + 1, m_Progress.end()));
    EXPECT_EQ(Scenes::ActiveName(), "Old");

    // Completion does not switch scenes here: activation was held back by the third argument, and
    // "Old" stays active until the caller allows it.
    operation->allowActivation = true;
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), "New");
}

TEST_F(SceneLoaderTest, OnlyARealUnloadCompletes) {
    // Area is not loaded, so progress goes straight to 1 without completion. A completion here
    // would end the wait below at once, with Area still loaded.
    EXPECT_FALSE(SceneLoader::UnloadSceneAsync("Area", m_OnProgress, m_OnCompleted));
    EXPECT_THAT(m_Progress, ElementsAre(1));
    SceneLoader::LoadScene("Area", true);
    RunFrames();

    SceneLoader::UnloadSceneAsync("Area", nullptr, m_OnCompleted);
    ASSERT_TRUE(RunUntil([&] { return !m_Completions.empty(); }));
    EXPECT_FALSE(Scenes::IsLoaded("Area"));
}

TEST_F(SceneLoaderTest, ALoadThatASceneChangeOvertakesFallsSilent) {
    SceneLoader::LoadScene("New");
    // The change to "New" is already requested when this load starts. After two reports of 0,
    // neither callback is called again.
    SceneLoader::LoadSceneAsync("Area", true, true, m_OnProgress, m_OnCompleted);
    RunFrames(10);
    EXPECT_THAT(m_Progress, ElementsAre(0, 0));
    EXPECT_THAT(m_Completions, IsEmpty());
}

}  // namespace
}  // namespace Orvik
