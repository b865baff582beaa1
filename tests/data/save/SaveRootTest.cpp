/*
 * Plays the game to a known state, writes the save, brings it back by restart, import or cloud
 * payload, and compares the two. The state lives in the shared game behind Game(), Progress() and
 * Currencies(), so a test that compares states has to save before it exports or restarts. An
 * export is JSON in two layers: a "game" entry whose value is itself a JSON text of keys and
 * values.
 */
#include "support/GameDataTest.h"

#include "data/campaign/MapsGroup.h"
#include "data/config/ConfigGroup.h"
#include "data/economy/CheckinRewardsGroup.h"
#include "data/economy/TimeGiftsGroup.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/events/TaskEvents.h"
#include "data/progress/CharactersGroup.h"
#include "data/progress/CustomizationGroup.h"
#include "data/progress/TutorialsGroup.h"
#include "data/save/CloudData.h"
#include "data/save/DataSaverContainer.h"
#include "data/shop/ShopItemsGroup.h"
#include "data/skills/SkillsGroup.h"
#include "data/tasks/TasksGroup.h"
#include "engine/Runtime.h"
#include "engine/platform/Clock.h"
#include "services/cloud/AndroidSaveGameServices.h"
#include "services/local/LocalAnalytics.h"

namespace BW {
namespace {

class SaveRootTest : public GameDataTest {
protected:
    static List<Ref<FunData>> Fields() {
        List<Ref<FunData>> fields;
        for (const Ref<DataGroup> group : Game().MainGroups()) fields.Append(group->GetDescendant());
        return fields;
    }

    // The document becomes a string value, so its quotes are escaped once more: [{"k":"4.4"}] ends
    // up as [{"k":"game","v":"[{\"k\":\"4.4\"}]"}].
    static std::string ExportOf(std::string_view document) {
        return ToJsonText(List<KeyValue>{{.k = "game", .v = std::string(document)}});
    }

    /// What the screens ask for and do in the first minutes of a visit.
    static void Visit() {
        Progress().Checkin();
        Game().ShopItemsGroup().CheckIn();
        PassTime(2);

        float atk = 0;
        float hp = 0;
        int level = 0;
        Game().CharactersGroup().GetTotalAtkAndHPInfo(atk, hp);
        Game().MapsGroup().GetCurrentMap()->Definition();
        Game().ConfigGroup().CanShowInterstitial();
        Game().ConfigGroup().CanShowPopupRate();
        Game().EquipmentsGroupV2().HasNotification();
        Game().SkillsGroup().HasTalentNotification();
        Game().SkillsGroup().GetAllTalentModsAppointed();
        Game().SkillsGroup().GetEquippedActiveSkills();
        for (const Enumerator& id : Enumerators<TutorialId>()) Game().TutorialsGroup().IsFinished(TutorialId(id.value));
        Progress().AddPlayerExp(100);
        Progress().ClaimNewLevelRewards(level);
        Progress().GetExpRequiredForNextLevel();
        Currencies().AddStamina(1, true);
        Game().CheckinRewardsGroup().ClaimTodayReward();
        for (const Ref<ChestData> chest : Game().ShopItemsGroup().GetChests()) chest->Use() || chest->BuyIn(true);
        for (const Ref<DailyTaskData> task : Game().TasksGroup().GetOpennedDailyTasks()) task->Claim();
        for (const Ref<AchievementData> step : Game().TasksGroup().GetOpennedAchievements()) step->Claim();
        Game().TimeChestsGroup().ActiveRandomTimeGift(100, 1);
        // Index 0 relies on the line above having left at least one active gift.
        Game().TimeChestsGroup().ClaimRewards(Game().TimeChestsGroup().GetActiveTimeGifts()[0]);
        Game().Save(true);
    }

    static void PlayToLevelFive() {
        ReachLevel(2);
        Visit();
        ReachLevel(5);
        // Gold is set after the visit, whose purchases and rewards could otherwise change the 4321
        // compared later.
        Currencies().SetGold(4321);
        Game().CustomizationGroup().SetPlayerName("Zoë \"Q\" \\ 龍");
        Game().Save(true);
    }
};

/// Gives a plain field a value that it has not held, and tells how to check for it later.
template <class T, class Change>
void Vary(FunData& field, Change change, OrderedMap<std::string, Function<bool(FunData&)>>& checks) {
    // The cast gives null for a field of another value type, so Vary can be run once per type over
    // the same field.
    auto* typed = dynamic_cast<ValueData<T>*>(&field);
    if (!typed) return;
    const T value = change(typed->Value());
    typed->SetValue(value);
    // The lambda holds its own copy of the value, because it will run on a field of a later game.
    // The cast to a reference throws std::bad_cast if that field has another type.
    checks[field.Key()] = [value](FunData& loaded) { return dynamic_cast<ValueData<T>&>(loaded).Value() == value; };
}

TEST_F(SaveRootTest, EveryValueOfAllSixteenGroupsSurvivesARestartAndAnImport) {
    PlayToLevelFive();
    // Visit claims a gift after starting one, so another is started for the single active gift
    // counted below.
    Game().TimeChestsGroup().ActiveRandomTimeGift(100, 1);
    Game().MapsGroup().GetMap(1)->SaveRecord(2, 9, 1, false, 75, Stylist::Type::A, 12.5f);

    OrderedMap<std::string, Function<bool(FunData&)>> checks;
    for (const Ref<FunData> field : Fields()) {
        Vary<bool>(*field, std::logical_not(), checks);
        Vary<int>(*field, [](int value) { return value + 1; }, checks);
        Vary<std::int64_t>(*field, [](std::int64_t value) { return value + 5000; }, checks);
        Vary<float>(*field, [](float) { return 5234.5f; }, checks);
        Vary<std::string>(*field, [](const std::string& value) { return value + "\n"; }, checks);
        Vary<std::optional<DateTime>>(*field, [](auto) { return DateTime(2024, 2, 29, 12, 0, 1); }, checks);
        if (auto* list = dynamic_cast<ListData<int>*>(field.Get())) list->MarkChange();
    }
    // Loading would rightly mend these two: a map that is cleared but locked, and a timer at full stamina.
    Game().MapsGroup().GetMap(2)->Unlock(true);
    Currencies().Set(IDs::CURRENCY_STAMINA, 3);
    // The two calls above may replace what Vary noted for these keys, so those checks no longer
    // hold. The texts gathered after the save still cover both fields.
    for (const char* key : {"1.0.2.1", "6.1.3.0"}) checks.Remove(key);
    Game().Save(true);
    const std::string exported = DataSaverContainer::GetAllData();

    // Lists and records are compared by their texts, once they have been read and written again.
    OrderedMap<std::string, std::optional<std::string>> texts;
    for (const Ref<FunData> field : Fields()) texts[field->Key()] = field->GetStringValue();
    const auto expectSameState = [&] {
        for (const Ref<FunData> field : Fields()) {
            if (auto* list = dynamic_cast<ListData<int>*>(field.Get())) list->MarkChange();
            field->Stage();
            EXPECT_EQ(field->GetStringValue(), texts.At(field->Key())) << field->Key();
            EXPECT_TRUE(!checks.Contains(field->Key()) || checks.At(field->Key())(*field)) << field->Key();
        }
        EXPECT_EQ(Game().MapsGroup().GetMap(1)->StylistRank(false).point, 12.5f);
        EXPECT_EQ(Game().TimeChestsGroup().GetActiveTimeGifts().Count(), 1);
    };
    ASSERT_EQ(Game().MainGroups().Count(), 16);
    for (int id = 1; id <= 16; ++id) {
        // The enemies' records hold no value.
        if (id == 3) continue;
        EXPECT_THAT(checks.Keys(), testing::Contains(testing::StartsWith(fmt::format("{}.", id))));
    }

    Restart();
    SceneObject::Create("GameData")->AddComponent<GameData>()->Init();
    expectSameState();

    // Starting from an empty list means that the values compared next must come from the import.
    RelaunchWithSave("[]");
    ASSERT_TRUE(Game().Import(exported));
    expectSameState();
}

using HostileSaveScenario = SaveRootTest;

// Puts one bad text under all the keys at once, first as the save the game starts from, then as an
// import into the game which that pass left running.
TEST_F(HostileSaveScenario, NoValueUnderAnyKeyBreaksTheStartOrTheVisit) {
    // The texts sit at or past the edges of the field types: 2147483647 is the largest 32-bit
    // integer, and 1e39 lies above the largest float, about 3.4e38. Others are broken JSON, or
    // valid JSON of the wrong shape.
    const List<std::string> hostile = {
        "",
        "junk",
        "-1",
        "0",
        "99",
        "2147483647",
        "-2147483648",
        "9223372036854775807",
        "-9223372036854775808",
        "1e39",
        "NaN",
        "True",
        "12/31/9999 11:59:59 PM",
        "1/1/0001 12:00:00 AM",
        "[]",
        "[1",
        "[7]",
        "[-5,2147483647,0,0]",
        "[null]",
        "[{}]",
        "[[]]",
        "{}",
        R"({"rank":99,"areaId":-1,"stylist":-7})",
        R"([{"b":999,"id":1,"r":1,"l":1,"chestId":999}])",
        R"([{"b":1,"id":-1,"r":99,"l":-4,"perkIds":[9999]}])",
        R"([{"b":1,"id":1,"r":-1,"l":2147483647,"chestId":1,"index":7,"level":-2147483648}])"};
    List<std::string> keys;
    for (const Ref<FunData> field : Fields()) keys.push_back(field->Key());

    for (const std::string& text : hostile) {
        SCOPED_TRACE(text);
        // Most rules rest below level 2, so each text is tried with a sound level too.
        for (const std::string& level : {text, std::string("5")}) {
            List<KeyValue> entries;
            for (const std::string& key : keys) entries.push_back({.k = key, .v = key == "4.4" ? level : text});
            // This tells the two passes apart by value, so adding "5" to the texts would send both
            // to the relaunch and leave the import untried.
            if (level == text) {
                RelaunchWithSave(ToJsonText(entries));
            } else {
                EXPECT_TRUE(Game().Import(ExportOf(ToJsonText(entries))));
            }
            EXPECT_NO_THROW(Visit());
            EXPECT_GE(Progress().PlayerLevel(), 1);
            EXPECT_TRUE(Game().EquipmentsGroupV2().GetEquipmentItemBySlot(IDs::EQUIP_SLOT_WEAPON));
            EXPECT_THAT(Faults::Take(), testing::IsEmpty());
        }
    }
}

TEST_F(SaveRootTest, NoHostileImportOrCloudPayloadTouchesAGoodSave) {
    PlayToLevelFive();
    const std::string good = DataSaverContainer::GetAllData();
    const std::string better = ExportOf(R"([{"k":"4.4","v":"9"}])");
    // The entries go wrong at different depths: the outer text, the "game" entry or the document
    // inside it. The last one reopens a good export and appends a junk entry, which has to sink
    // the whole import.
    const List<std::string> exports = {"",
                                       "null",
                                       "[]",
                                       "{}",
                                       "7",
                                       "[{}]",
                                       "[null]",
                                       std::string(5000, '['),
                                       good.substr(0, good.size() / 2),
                                       R"([{"k":"game"}])",
                                       R"([{"k":"game","v":7}])",
                                       R"([{"k":"6597123654782136","v":"[]"}])",
                                       ExportOf(R"([{"k":"4.4","v":"9")"),
                                       ExportOf("[1,2]"),
                                       ExportOf("[{}]"),
                                       ExportOf("{}"),
                                       ExportOf("null"),
                                       better.substr(0, better.size() - 1) + R"(,{"k":"other","v":"junk"}])"};

    List<std::string> payloads = {"", "junk", "[]", R"({"level":"9"})", R"({"level":99999999999})", R"({"level":9})"};
    // Each refused export is offered again in a cloud payload of level 9, above the player's 5, so
    // the level alone is no ground for refusing it.
    for (const std::string& exported : exports) {
        EXPECT_FALSE(Game().Import(exported)) << exported;
        payloads.push_back(ToJsonText(CloudData{9, 0, exported}));
    }
    // The first payload merely ties with the player's level 5, the second has a negative level,
    // the third carries an empty save, and the fourth claims level 9 while its document says 2.
    for (const CloudData& cloud : {CloudData{5, 0, better},
                                   {-1, 0, better},
                                   {9, 0, ExportOf("[]")},
                                   {9, 0, ExportOf(R"([{"k":"4.4","v":"2"}])")}}) {
        payloads.push_back(ToJsonText(cloud));
    }
    for (const std::string& payload : payloads) EXPECT_FALSE(Game().ImportCloudData(payload)) << payload;

    EXPECT_EQ(Currencies().TotalGold(), 4321);
    KillAndRelaunch();
    EXPECT_EQ(DataSaverContainer::GetAllData(), good);
}

TEST_F(SaveRootTest, ANewInstallTakesOverTheCloudSaveAndItsTimersAndTasksRun) {
    SignIn();
    PlayToLevelFive();
    // This is the base for the later check: the 610 seconds after the import must add one point,
    // giving 4.
    Currencies().SetStamina(3);
    Game().Save(true);
    RunSeconds(1);
    EXPECT_TRUE(Progress().UploadedData());

    RelaunchWithSave("[]");
    SignIn();
    // If this callback did not run, its expectations would be skipped without notice; the check of
    // the player's name below would then fail.
    AndroidSaveGameServices::DownloadSaveGame([](bool, const std::optional<std::string>& payload) {
        EXPECT_THAT(*payload, testing::MatchesRegex(R"(\{"level":5,"totalPlayTime":[0-9.]+,"gameData":"\[\{\\"k.*)"));
        EXPECT_TRUE(Game().ImportCloudData(*payload));
    });
    PassTime(610);
    EXPECT_EQ(Game().CustomizationGroup().PlayerName(), "Zoë \"Q\" \\ 龍");
    EXPECT_EQ(Currencies().TotalStamina(), 4);
    for (const Ref<DailyTaskData> task : Game().TasksGroup().GetOpennedDailyTasks()) EXPECT_TRUE(task->CanDisplay());
}

TEST_F(SaveRootTest, UploadsBeginAtLevelThreeAndDeferredOnesKeepAMinuteApart) {
    // Returns the running total of uploads, not those of this call alone. The 5.1 seconds after
    // the save give a deferred upload time to come due.
    const auto uploadsAfterDeferredSave = [](double wait) {
        Runtime::Step(wait);
        Game().Save(false);
        RunSeconds(5.1f);
        return LocalAnalytics::Events("upload_data").Count();
    };
    ReachLevel(2);
    Game().Save(true);
    Relaunch();
    ReachLevel(3);
    // The three calls end at 30.1, 61.2 and 71.3 seconds of play, so the minute is reached in the
    // second and the third comes too soon after it. Save(true) then uploads at once, and 71.3 lies
    // within the 71 to 72 accepted below.
    EXPECT_EQ(uploadsAfterDeferredSave(25), 0);
    EXPECT_EQ(uploadsAfterDeferredSave(26), 1);
    EXPECT_EQ(uploadsAfterDeferredSave(5), 1);
    Game().Save(true);
    EXPECT_EQ(LocalAnalytics::Events("upload_data").Count(), 2);
    EXPECT_NEAR(Progress().TotalPlayTime(), 71.5, 0.5);
}

// Once the frames have run, the ref to the copy tests false because its object is gone, while
// Instance must still give the first root.
TEST_F(SaveRootTest, ASecondRootRemovesItselfWithoutSaving) {
    const Ref<GameData> first = GameData::Instance();
    const Ref<GameData> second = SceneObject::Create("Copy")->AddComponent<GameData>();
    Runtime::Pause(true);
    Runtime::Pause(false);
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameData::Instance(), first);
}

}  // namespace
}  // namespace BW
