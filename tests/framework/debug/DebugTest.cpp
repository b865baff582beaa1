/*
 * Runs the logging calls and compares the captured lines in m_LogLines, along with the files they
 * leave in the data folder. Logging is off at the start, so a test has to enable it through
 * DevSetting before a line can appear.
 */
#include "framework/debug/Debug.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "framework/debug/DevSetting.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::StartsWith;

using DebugTest = EngineTest;

TEST_F(DebugTest, IsSilentAsShippedAndOnlyThePreferenceOutlastsTheRun) {
    Debug::LogError("unheard");
    Debug::LogToFile("unheard", "trace.log");
    // Unlike the log calls, this writes even while logging is off. The file lands directly in the
    // data folder, without the parent step and with .txt added.
    Debug::WriteFile("kept", "../note");
    EXPECT_THAT(m_LogLines, IsEmpty());
    EXPECT_FALSE(Files::Read(Files::DataFolder() / "trace.log"));
    EXPECT_EQ(Files::Read(Files::DataFolder() / "note.txt"), "kept");
    EXPECT_FALSE(DevSetting::EnableDraw() || DevSetting::ShowFPS());

    DevSetting::SetShowFPS(true);
    DevSetting::Instance().enableLogSystem.SetValue(true);
    QuitAndRestart();
    // The switch is off again here, so the line below is heard only because the stored preference
    // survived the restart.
    DevSetting::SetEnableLog(false);
    Debug::Log("heard");
    EXPECT_THAT(m_LogLines, ElementsAre("[H] heard"));
    EXPECT_FALSE(DevSetting::ShowFPS());
}

TEST_F(DebugTest, WritesEachFormOfLine) {
    DevSetting::SetEnableLog(true);
    // Pins the clock, since the warning's prefix is the current time.
    Clock::UseVirtual(DateTime(2026, 7, 3, 14, 5, 9));
    const List<std::optional<int>> items = {1, std::nullopt, 3};

    Debug::LogWarning("x", true);
    Debug::Log("Backup", Color{0, 1, 0, 1});
    Debug::Log("Title", "text");
    Debug::LogArray(items, "ids");
    Debug::LogList(items);
    Debug::LogDictionary(OrderedMap<std::string, int>{{"a", 1}, {"b", 2}});
    Debug::LogNull(SceneObject::Create("a")->Name(), Ref<SceneObject>());
    Debug::LogException(std::logic_error("oops"));
    Debug::LogJson(Shared<DevSetting::Directive>());
    Debug::LogJson(MakeShared<DevSetting::Directive>("X", false), Color::Black());
    Debug::Assert(false, "never");

    // Eleven calls give nine lines: the null directive and the Assert add none. A missing item
    // prints as null in LogArray but as nothing in LogList.
    EXPECT_THAT(
        m_LogLines,
        ElementsAre(
            "[7/3/2026 2:05:09 PM] x", "[H] <color=\"#00FF00FF\">Backup</color>",
            "[H] <b><color=\"#FFEB04FF\">Title</color></b> text", "[H] ids{1, null, 3}", "[H] {1,,3}",
            "[H] {{a:1},{b:2}}", "[H] {a,}", "[H] logic_error: oops",
            StartsWith("[H] <color=\"#000000FF\">Orvik::Common::DevSetting::Directive</color>{\"name\":\"X\"")));
}

}  // namespace
}  // namespace Orvik
