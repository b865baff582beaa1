/*
 * Checks text lookup by id or key, the fallbacks for missing texts, and how a language is chosen
 * and loaded. The fixture puts small files in place for every table, with four English texts and
 * one Russian, so expected results come from those rather than from real translations. A table can
 * load itself when first asked, while the manager switches all tables together and reports once
 * they are done. Faults are counted separately, since bad content must be reported without losing
 * the texts in use.
 */
#include "engine/platform/Preferences.h"
#include "engine/platform/SimulatedDevice.h"
#include "localization/Languages.h"
#include "localization/LocalizationCommon.h"
#include "localization/LocalizationMod.h"
#include "localization/LocalizationTask.h"
#include "localization/LocalizationsManager.h"
#include "support/EngineTest.h"

namespace BW {
namespace {

using Texts = LocalizationCommon;
using testing::ElementsAre;

/// Every table has short stand-in files in English and Russian, and none in any other language.
class LocalizationTest : public EngineTest {
protected:
    // The folder must be set first, because PathOf is used to place the files. The second text
    // names its arguments in reverse, which shows that they are filled by number and not by order.
    LocalizationTest() {
        LocalizationsManager::SetFolder("Test");
        for (TextTable* table : LocalizationsManager::Tables()) {
            Assets::Put(table->PathOf("english (en)"), R"(["one", "{1} of {0}", "", "a\\nb"])");
            Assets::Put(table->PathOf("russian (ru)"), R"(["один"])");
        }
    }
};

TEST_F(LocalizationTest, LooksUpByIdOrKeyAndLoadsOnFirstUse) {
    EXPECT_EQ(Texts::Get(Texts::LANGUAGE), "one");
    EXPECT_EQ(Texts::Get("LANGUAGE_VI"), "{1} of {0}");
    EXPECT_EQ(Texts::Get(Texts::LANGUAGE_VI, 3, 1.5f), "1.5 of 3");
    // Arguments the text does not mention are ignored.
    EXPECT_EQ(Texts::Get("LANGUAGE_VI", List<std::string>{"a", "b", "spare"}), "b of a");
    // Id 4 is the first without an English text; ids outside the loaded texts give an empty string
    // instead of failing.
    for (int id : {-1, 4, 143}) EXPECT_EQ(Texts::Get(id, 1), "");

    int index = 0;
    EXPECT_EQ(Texts::Get("LANGUAGE_VI", &index, "x", "y"), "y of x");
    EXPECT_EQ(index, 1);
    Texts::ID id = Texts::CANCEL;
    // Keys respect case, so this one is unknown, and the id is reset from CANCEL to NONE.
    EXPECT_EQ(Texts::Get("language", &id), "");
    EXPECT_EQ(id, Texts::NONE);
}

// Texts are found by position in their file, so a key that moved would show another key's text.
// These checks pin a few places.
TEST_F(LocalizationTest, KeysKeepTheirPlaces) {
    EXPECT_EQ(Texts::ADS_NOT_AVAILABLE, 51);
    EXPECT_EQ(Texts::GetIndex("ENDLESS"), 142);
    EXPECT_EQ(LocalizationMod::GetIndex("MOD_DES_65"), 66);
    EXPECT_EQ(Texts::GetLanguage(12), "french (fr)");
    EXPECT_EQ(Texts::GetLanguage(std::ssize(Languages::kAll)) + Texts::GetLanguage(-1), "");
}

TEST_F(LocalizationTest, GettersFallBack) {
    // The file holds a backslash and an "n", which are turned into a real line break.
    EXPECT_EQ(LocalizationCommonGetter("LANGUAGE_ES", "else").Get(), "a\nb");
    // This text exists but is empty, and an empty text falls back just like an unknown key.
    EXPECT_EQ(LocalizationCommonGetter("LANGUAGE_EN", "else").Get(), "else");
    EXPECT_EQ(LocalizationCommonGetter("NO_KEY", "else").Get(), "else");
    EXPECT_EQ(LocalizationCommonGetter::GetCached("NO_KEY"), "NO_KEY");
    EXPECT_EQ(LocalizationCommonGetter::GetCached("LANGUAGE"), "one");
    // Cached texts must follow a language change rather than keep the old word.
    Texts::SetCurrentLanguage("russian (ru)");
    EXPECT_EQ(LocalizationCommonGetter::GetCached("LANGUAGE"), "один");
}

TEST_F(LocalizationTest, BadContentLeavesTheLoadedTextsInUse) {
    LocalizationsManager::Init("russian (ru)");
    Texts::OnLanguageChanged().Add([] { ADD_FAILURE() << "nothing should load"; });

    // A stored name is returned as it is, even when no such language exists. Neither it nor a
    // language without a file causes a load or a fault.
    Preferences::SetString("currentLanguage", "klingon");
    Texts::Init();
    EXPECT_EQ(LocalizationsManager::GetSystemLanguage(), "klingon");
    Texts::SetCurrentLanguage("chinese");
    EXPECT_EQ(Faults::Count(), 0);

    // This file exists but does not hold a list of texts, so it counts as one fault and the
    // Russian texts stay.
    Assets::Put(Texts::Table().PathOf("thai (th)"), R"({"array": 1})");
    Texts::SetCurrentLanguage("thai (th)");
    EXPECT_EQ(Faults::Take().Count(), 1);
    EXPECT_EQ(Texts::Get(0), "один");
}

TEST_F(LocalizationTest, AMissingArgumentIsReportedAndTheTextStillShown) {
    // The text needs two arguments and gets one, so it is shown with its placeholders left in.
    EXPECT_EQ(Texts::Get(Texts::LANGUAGE_VI, "only one"), "{1} of {0}");
    EXPECT_EQ(Faults::Take().Count(), 1);
}

TEST_F(LocalizationTest, TheDeviceDecidesUntilAChoiceIsStored) {
    const std::pair<SystemLanguage, std::string> cases[] = {
        {SystemLanguage::Portuguese, "portugal (pt)"},
        {SystemLanguage::ChineseSimplified, "chinese"},
        {SystemLanguage::ChineseTraditional, "english (en)"},
        {SystemLanguage::Unknown, "english (en)"},
    };
    for (const auto& [device, name] : cases) {
        SimulatedDevice::Current()->language = device;
        EXPECT_EQ(LocalizationsManager::GetSystemLanguage(), name);
    }
    // Init also stores the choice, so the later change of device language no longer matters.
    LocalizationsManager::Init("english (en)");
    SimulatedDevice::Current()->language = SystemLanguage::Thai;
    EXPECT_EQ(LocalizationsManager::GetSystemLanguage(), "english (en)");
}

TEST_F(LocalizationTest, TheManagerLoadsEveryTableInTurnAndThenReports) {
    List<std::string> reports;
    // The table pointer is captured by value because the loop variable is gone by the time the
    // callback runs.
    for (TextTable* table : LocalizationsManager::Tables())
        table->onLanguageChanged.Add([&, table] { reports.push_back(table->Name()); });
    LocalizationsManager::OnLanguageChanged().Add([&] { reports.push_back("all"); });

    const RoutineHandle loading = Routines::Start(LocalizationsManager::InitAsync("russian (ru)"));
    ASSERT_TRUE(RunUntil([&] { return !loading.IsRunning(); }));
    EXPECT_THAT(reports, ElementsAre("LocalizationCommon", "LocalizationMod", "LocalizationTutorial",
                                     "LocalizationSkill", "LocalizationTask", "all"));
    EXPECT_EQ(LocalizationTask::Get(0), "один");

    // Russian is already loaded, so these three calls reload no table and together give one "all"
    // report.
    reports.clear();
    LocalizationsManager::SetCurrentLanguage("russian (ru)");
    LocalizationsManager::SetCurrentLanguage("");
    LocalizationsManager::Init("russian (ru)");
    EXPECT_THAT(reports, ElementsAre("all"));

    LocalizationsManager::SetCurrentLanguage("english (en)");
    EXPECT_EQ(LocalizationTask::Get(0), "one");
}

}  // namespace
}  // namespace BW
