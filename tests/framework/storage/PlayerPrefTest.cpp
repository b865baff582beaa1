/*
 * Checks values that live in Preferences under a string key: plain values, records stored as JSON,
 * and lists. Tests often build a second wrapper on the same key, or read Preferences directly, to
 * see what was really stored rather than what the first wrapper holds in memory.
 */
#include "framework/debug/DevSetting.h"
#include "framework/storage/PlayerPrefList.h"
#include "framework/storage/PlayerPrefObject.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Optional;

// Describe ties JSON names to members. The member initialisers are the defaults that a stored
// record leaves out.
struct RunRecord {
    static void Describe(Fields<RunRecord>& fields) {
        fields.Add("area", &RunRecord::area);
        fields.Add("won", &RunRecord::won);
    }

    int area = 0;
    bool won = false;
};

using PlayerPrefTest = EngineTest;

TEST_F(PlayerPrefTest, PlainValuesAreWrittenOnlyWhenTheyChange) {
    int updates = 0;
    PlayerPrefBool shadows("shadows", true);
    shadows.onUpdated.Add([&] { ++updates; });
    // The value equals the default, so nothing is written and no update is raised. The later
    // change to false is the single update counted.
    shadows.SetValue(true);
    EXPECT_FALSE(Preferences::HasKey("shadows"));
    shadows.SetValue(false);
    EXPECT_EQ(Preferences::GetInt("shadows", -1), 0);
    EXPECT_EQ(updates, 1);

    // A stored 2 reads as false even though the default is true, so not every non-zero number
    // counts as true.
    Preferences::SetInt("shadows", 2);
    EXPECT_FALSE(PlayerPrefBool("shadows", true).Value());

    const DateTime noon(2025, 3, 4, 12, 30, 5);
    Preferences::SetString("seen", "yesterday");
    PlayerPrefDateTime seen("seen", DateTime::UnixEpoch());
    EXPECT_EQ(seen.Value(), DateTime::UnixEpoch());
    // Stored times are exact to the second: the extra 700 milliseconds are gone when the value is
    // read back.
    seen.SetValue(noon.AddMilliseconds(700));
    EXPECT_EQ(PlayerPrefDateTime("seen").Value(), noon);
}

TEST_F(PlayerPrefTest, RecordsLeaveOutDefaultsAndNoneClearsThem) {
    PlayerPrefObject<Shared<RunRecord>> run("run");
    run.SetValue(MakeShared<RunRecord>(3, false));
    EXPECT_EQ(Preferences::GetString("run"), R"({"area":3})");
    EXPECT_EQ(PlayerPrefObject<RunRecord>("run").Value().area, 3);

    // Setting null removes the stored record, so a new wrapper falls back to its own default of 7.
    // A record made of defaults is still stored, which is why the last check gives 0.
    run.SetValue(nullptr);
    EXPECT_EQ(PlayerPrefObject<RunRecord>("run", {7}).Value().area, 7);

    PlayerPrefObject<RunRecord>("run").SetValue({});
    EXPECT_EQ(PlayerPrefObject<RunRecord>("run", {7}).Value().area, 0);
}

TEST_F(PlayerPrefTest, UnreadableTextIsLoggedAndGivesTheDefault) {
    DevSetting::SetEnableLog(true);
    for (const char* junk : {"{\"area\":", "{\"area\":\"x\"}", "7"}) {
        // Cleared in each round, because the expected two lines cover one round's record read and
        // list read together.
        m_LogLines.clear();
        Preferences::SetString("key", junk);
        EXPECT_EQ(PlayerPrefObject<RunRecord>("key", {7}).Value().area, 7);

        PlayerPrefList<int> list("key");
        list.Add(1);
        EXPECT_THAT(list.Values(), ElementsAre(1));
        EXPECT_THAT(m_LogLines, ElementsAre(HasSubstr("key is unreadable"), "[H] Int32"));
    }
}

TEST_F(PlayerPrefTest, AListSharesItsDefaultAndReachesTheDiskOnlyWhenSaved) {
    const auto defaults = MakeShared<List<int>>(List<int>{1});
    PlayerPrefList<int> list("ids", defaults);
    list.AddRange({2, 3});
    list.Remove(2);
    // The list works on the caller's default object itself: {1} plus 2 and 3, minus 2, leaves {1,
    // 3} there as well.
    EXPECT_THAT(*defaults, ElementsAre(1, 3));
    EXPECT_FALSE(Preferences::HasKey("ids"));

    // Without this call the changes stay in memory and would not survive the restart.
    list.SaveChange();
    Restart();
    EXPECT_THAT(PlayerPrefList<int>("ids").Values(), ElementsAre(1, 3));
}

TEST_F(PlayerPrefTest, ListsAreBareArraysAndAnEmptyOneIsNotNone) {
    const std::string json = JsonHelper::ToJson(List<RunRecord>{{0, true}});
    // Inside a list, members equal to their defaults are written out, unlike in a stored record.
    EXPECT_EQ(json, R"([{"area":0,"won":true}])");
    EXPECT_TRUE(JsonHelper::ToArray<RunRecord>(json)->at(0).won);
    EXPECT_THAT(JsonHelper::ToList<int>("[]"), Optional(IsEmpty()));
    EXPECT_FALSE(JsonHelper::ToList<int>(""));
    // One element of the wrong type rejects the whole list; the valid 1 is not kept.
    EXPECT_FALSE(JsonHelper::ToList<int>("[1, \"two\"]"));
}

}  // namespace
}  // namespace Orvik
