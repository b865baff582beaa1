/*
 * Checks the save framework from single fields up to export, import and backup. A Root component
 * sets up three groups; fields hold values in memory, Stage picks up the changed ones, and a saver
 * keeps them as a JSON list of entries that goes into Preferences. An entry's key is the path of
 * ids, so field 0 of group 1 is 1.0. Groups 1 and 2 share one saver, which lets tests see that
 * neighbours do not disturb each other.
 */
#include "data/save/DataManager.h"
#include "data/save/DataSaverContainer.h"
#include "data/save/basic/BinarySaver.h"
#include "data/save/basic/PlayerPrefsSaver.h"
#include "data/save/fields/InventoryData.h"
#include "data/save/fields/ObjectData.h"
#include "engine/Runtime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/storage/Encryption.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Score {
    static void Describe(Fields<Score>& fields) { fields.Add("points", &Score::points); }
    int CompareTo(const Score& other) const { return points - other.points; }

    int points = 0;
};

// The ids become part of the stored keys, so changing one would orphan its entry. The second
// argument is the default, and the third goes into the entry's a.
struct Sample : DataGroup {
    using DataGroup::DataGroup;

    IntegerData& count = AddData<IntegerData>(0, 5, "Count");
    FloatData& ratio = AddData<FloatData>(1);
    BoolData& on = AddData<BoolData>(2, true);
    LongData& big = AddData<LongData>(3);
    StringData& name = AddData<StringData>(4, "nobody");
    DateTimeData& when = AddData<DateTimeData>(5);
    ListData<int>& ids = AddData<ListData<int>>(6, List<int>{1, 2});
    InventoryData<InventoryItem>& bag = AddData<InventoryData<InventoryItem>>(10);
};

// Has its own saver: an ObjectData stages itself once after loading and would add an entry to the
// document that the other tests compare.
struct Records : DataGroup {
    using DataGroup::DataGroup;

    ObjectData<Score>& best = AddData<ObjectData<Score>>(0);
};

struct Root : DataManager {
    void Init() override {
        // The groups are added before the base Init, and the references below are unset until this
        // has run.
        const Shared<DataSaver> saver = DataSaverContainer::CreateSaver("game");
        first = AddMainDataGroup<Sample>(1, *saver);
        second = AddMainDataGroup<Sample>(2, *saver);
        records = AddMainDataGroup<Records>(3, *DataSaverContainer::CreateSaver("records"));
        DataManager::Init();
    }

    void PostSave() override { ++saveCount; }

    Ref<Sample> first;
    Ref<Sample> second;
    Ref<Records> records;
    int saveCount = 0;
};

class SaveFrameworkTest : public EngineTest {
protected:
    SaveFrameworkTest() { Launch(); }

    void Launch() {
        m_Root = SceneObject::Create("Root")->AddComponent<Root>();
        m_Root->Init();
    }

    void Relaunch() {
        Restart();
        Launch();
    }

    void RelaunchWith(std::string_view document) {
        DataSaverContainer::SetData("game", document);
        Relaunch();
    }

    Sample& First() { return *m_Root->first; }
    Sample& Second() { return *m_Root->second; }
    // Reads Preferences rather than the saver, so it shows what was really handed to storage.
    static std::string Document() { return Preferences::GetString("game"); }

    // Id 0 asks the bag to choose; the bag writes the id into the item, where callers read it.
    // Null means that the bag refused the item.
    Shared<InventoryItem> Insert(int id = 0, int level = 1) {
        const auto item = MakeShared<InventoryItem>(InventoryItem{.b = 101, .id = id, .r = 1, .l = level, .q = 1});
        return First().bag.Insert(item) ? item : nullptr;
    }

    Ref<Root> m_Root;
};

TEST_F(SaveFrameworkTest, StoresOnlyWhatChangedInItsExactTextAndReadsItBack) {
    // Setting the default value is no change, so not even an empty list is written.
    First().count.SetValue(5);
    m_Root->Save(true);
    EXPECT_EQ(Document(), "");

    First().count.SetValue(-7);
    First().ratio.SetValue(1.0f / 3);
    First().on.SetValue(false);
    First().big.SetValue(1LL << 40);
    First().name.SetValue("");
    First().when.SetValue(DateTime(2024, 3, 7, 17, 4, 9).AddMilliseconds(750));
    First().ids.Add(3);
    Insert();
    m_Root->Save(true);
    // 1.10.2, the deleted ids, is absent because nothing was deleted. 1/3 is written with seven
    // digits, and the date without its 750 milliseconds.
    EXPECT_EQ(Document(),
              R"([{"k":"1.0","v":"-7","a":"Count"},{"k":"1.1","v":"0.3333333","a":""},{"k":"1.2","v":"False","a":""},)"
              R"({"k":"1.3","v":"1099511627776","a":""},{"k":"1.4","v":"","a":""},)"
              R"({"k":"1.5","v":"3/7/2024 5:04:09 PM","a":""},{"k":"1.6","v":"[1,2,3]","a":""},)"
              R"({"k":"1.10.0","v":"[{\"b\":101,\"id\":1,\"r\":1,\"l\":1,\"q\":1}]","a":""},)"
              R"({"k":"1.10.1","v":"1","a":""},{"k":"1.10.3","v":"[1]","a":""}])");

    Relaunch();
    EXPECT_EQ(Preferences::GetString("6597123654782136"), ":game:records");
    EXPECT_EQ(First().count.Value(), -7);
    EXPECT_FALSE(First().on.Value());
    EXPECT_EQ(First().big.Value(), 1LL << 40);
    EXPECT_EQ(First().name.Value(), "");
    EXPECT_EQ(Second().name.Value(), "nobody");
    EXPECT_EQ(First().when.Value(), DateTime(2024, 3, 7, 17, 4, 9));
    EXPECT_THAT(First().ids.Values(), ElementsAre(1, 2, 3));
    EXPECT_EQ(First().bag.GetItemById(1)->b, 101);
    EXPECT_FALSE(First().Stage());
}

TEST_F(SaveFrameworkTest, UnreadableValuesLoadAsDefaultsAndStayStored) {
    // Left without its closing bracket so that the expected text at the end can go on from it.
    const std::string document = R"([{"k":"1.0","v":"12abc","a":""},{"k":"1.2","v":"yes","a":""},)"
                                 R"({"k":"1.6","v":"[1,","a":""},{"k":"1.10.0","v":"[null]","a":""},)"
                                 R"({"k":"2.2","v":"false","a":""},{"k":"99.1","v":"from a later version","a":""})";
    RelaunchWith(document + "]");
    EXPECT_THAT(m_LogLines, Contains("can not parse key 1.0 with value 12abc to int"));
    EXPECT_THAT(m_LogLines, Contains("can not parse key 1.2 with value yes to bool"));
    EXPECT_EQ(First().count.Value(), 5);
    EXPECT_TRUE(First().on.Value());
    // A list that cannot be read becomes empty, not its default of 1 and 2, and the null item is
    // dropped from the bag.
    EXPECT_EQ(First().ids.Count(), 0);
    EXPECT_EQ(First().bag.Count(), 0);
    EXPECT_FALSE(Second().on.Value());

    Second().big.SetValue(1);
    m_Root->Save(true);
    // The entries that could not be read and the unknown key 99.1 are still there; only the
    // changed field is added.
    EXPECT_EQ(Document(), document + R"(,{"k":"2.3","v":"1","a":""}])");
}

TEST_F(SaveFrameworkTest, EachDamagedDocumentIsSetAsideOnce) {
    // The same damage twice makes one copy. {} is valid JSON but no list, so it is set aside as
    // the second.
    for (const char* damaged : {R"([{"k":"1.0","v":"9)", R"([{"k":"1.0","v":"9)", "{}"}) RelaunchWith(damaged);
    EXPECT_EQ(First().count.Value(), 5);
    EXPECT_EQ(Files::Read(Files::DataFolder() / "game.damaged.1.txt"), R"([{"k":"1.0","v":"9)");
    EXPECT_EQ(Files::Read(Files::DataFolder() / "game.damaged.2.txt"), "{}");
}

TEST_F(SaveFrameworkTest, FieldsFindTheirOwnEntriesAfterOthersAreRemoved) {
    First().count.SetValue(6);
    Second().count.SetValue(7);
    Second().big.SetValue(8);
    m_Root->Save(true);
    First().count.Reset();
    // Removing 1.0 moves 2.0 from position 1 to 0 and 2.3 from 2 to 1. A field that went by its
    // old position would overwrite its neighbour: 70 would land in 2.3.
    First().CleanData();
    First().count.Reload();
    Second().count.SetValue(70);
    m_Root->Save(true);
    EXPECT_EQ(Document(), R"([{"k":"2.0","v":"70","a":"Count"},{"k":"2.3","v":"8","a":""}])");

    DataSaverContainer::DeleteAll();
    EXPECT_EQ(Document(), "[]");
    First().big.SetValue(1);
    Second().count.SetValue(2);
    m_Root->Save(true);
    EXPECT_EQ(Document(), R"([{"k":"1.3","v":"1","a":""},{"k":"2.0","v":"2","a":"Count"}])");
}

TEST_F(SaveFrameworkTest, ARecordIsWrittenOnceAfterLoadingAndThenWhenItDiffers) {
    ObjectData<Score>& best = m_Root->records->best;
    EXPECT_TRUE(best.Stage());
    EXPECT_FALSE(best.Stage());
    // Changed through the reference, with no SetValue to mark it, so Stage has to find the
    // difference itself.
    best.Value().points = 3;
    EXPECT_TRUE(best.Stage());
    EXPECT_EQ(best.GetStringValue(), R"({"points":3})");
    best.Reset();
    EXPECT_EQ(best.Value().points, 0);
}

TEST_F(SaveFrameworkTest, ADeferredSaveComesFiveSecondsAfterTheLastRequest) {
    for (int i = 0; i < 10; ++i) {
        m_Root->Save(false);
        RunSeconds(1);
    }
    // Each request starts the five seconds again. The last came at second 9 and the loop ends at
    // 10, so 3.9 more make 4.9 and 0.2 more make 5.1.
    RunSeconds(3.9f);
    EXPECT_EQ(m_Root->saveCount, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(m_Root->saveCount, 1);

    m_Root->Save(false);
    Runtime::Pause(true);
    Runtime::Pause(false);
    RunSeconds(6);
    EXPECT_EQ(m_Root->saveCount, 2) << "the save at the pause takes the place of the pending one";
}

TEST_F(SaveFrameworkTest, NothingIsSavedWhileAutoSaveIsOff) {
    First().count.SetValue(9);
    m_Root->Save(false);
    // Also holds back the save that is already pending, and the immediate one after it.
    m_Root->EnableAutoSave(false);
    m_Root->Save(true);
    RunSeconds(6);
    EXPECT_EQ(Document(), "");

    m_Root->EnableAutoSave(true);
    QuitAndRestart();
    Launch();
    EXPECT_EQ(First().count.Value(), 9);
}

TEST_F(SaveFrameworkTest, AnImportReplacesTheSaversThatItNamesAndNoOthers) {
    First().on.SetValue(false);
    m_Root->Save(true);
    // Each saver's document is kept as text inside an outer list, hence the escaped quotes.
    EXPECT_THAT(DataSaverContainer::GetAllData(),
                testing::StartsWith(R"([{"k":"game","v":"[{\"k\":\"1.2\",\"v\":\"False\",\"a\":\"\"}]","a":""},)"));

    // Not saved yet, and the import does not name records, so the 4 must survive it. The document
    // of game is replaced as a whole: the stored False is gone and the default comes back.
    m_Root->records->best.SetValue(Score{4});
    EXPECT_TRUE(m_Root->Import(R"([{"k":"game","v":"[{\"k\":\"2.0\",\"v\":\"8\"}]"},{"k":"other","v":"[]"}])"));
    EXPECT_TRUE(First().on.Value());
    EXPECT_EQ(Second().count.Value(), 8);
    EXPECT_EQ(m_Root->records->best.Value().points, 4);
    EXPECT_EQ(Preferences::GetString("other"), "[]");

    const auto backup = Files::DataFolder() / "backup.json";
    EXPECT_TRUE(DataSaverContainer::BackupData(backup));
    DataSaverContainer::DeleteAll();
    EXPECT_TRUE(DataSaverContainer::RestoreData(backup));
    Relaunch();
    EXPECT_EQ(Second().count.Value(), 8);
}

TEST_F(SaveFrameworkTest, SavingOverFramesStoresAtTheEndAndCallsBackOnce) {
    int calls = 0;
    Second().big.SetValue(1);
    Second().SaveAsync([&] { calls += 1; });
    // Comes while the first is under way and is dropped with its callback; had both run, calls
    // would be 11.
    Second().SaveAsync([&] { calls += 10; });
    RunFrames(Second().GetDescendant().Count() - 1);
    EXPECT_EQ(Document(), "");
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Document(), HasSubstr("2.3"));
}

TEST_F(SaveFrameworkTest, ASecondChildWithTheSameIdIsRefusedButUsable) {
    // The new field is handed back and can be set, but it is not in the group, so its 78 is
    // neither found nor staged.
    First().AddData<IntegerData>(0, 77).SetValue(78);
    EXPECT_THAT(m_LogLines, Contains("ID 0 is aldready exited!"));
    EXPECT_EQ(First().GetData<IntegerData>(0)->Value(), 5);
    EXPECT_FALSE(First().GetData<BoolData>(0));
    EXPECT_FALSE(First().Stage());
}

TEST_F(SaveFrameworkTest, ASaverListsItsEntriesByKeyPathAndMayScrambleThem) {
    const Shared<DataSaver> saver = DataSaverContainer::CreateSaver("secret", MakeShared<Encryption>());
    // Keys are ordered number by number, not as text: 2.9 before 2.10, and 12.1.0 before 12.2.
    for (const char* key : {"12.2", "2.10", "12.1.0", "2.9"}) saver->Set(key, "plain");
    const List<KeyValue> entries = *FromJsonText<List<KeyValue>>(saver->GetCurrentData());
    EXPECT_EQ(fmt::format("{} {} {} {}", entries[0].k, entries[1].k, entries[2].k, entries[3].k),
              "2.9 2.10 12.1.0 12.2");
    EXPECT_THAT(saver->GetCurrentData(), Not(HasSubstr("plain")));
    EXPECT_EQ(saver->Get(0), "plain");
    EXPECT_LT(entries[2].CompareTo(entries[3]), 0);
    // Only the parts that both keys have are compared, so a key and its own prefix count as equal.
    EXPECT_EQ(KeyValue{.k = "4"}.CompareTo({.k = "4.3"}), 0);
    EXPECT_FALSE(DataSaverContainer::CreateSaver("secret"));
}

TEST_F(SaveFrameworkTest, ASaverKeepsOneEntryPerKeyWhereItWasFirstWritten) {
    const Shared<DataSaver> saver = DataSaverContainer::GetSaver("game");
    // Set returns the entry's position, and the second write to 2.6 stays at 0. The stored text
    // keeps this order of first writing and is not sorted by key.
    EXPECT_EQ(saver->Set("2.6", "True"), 0);
    EXPECT_EQ(saver->Set("1.0", "3", "Count"), 1);
    EXPECT_EQ(saver->Set("2.6", "False"), 0);
    int index = 7;
    EXPECT_EQ(saver->Get("2.5", index), std::nullopt);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(saver->Get(-1), std::nullopt);
    EXPECT_EQ(saver->Get(2), std::nullopt);
    EXPECT_FALSE(saver->GetBoolean("2.6", index, true));
    EXPECT_EQ(index, 0);
    saver->Save(false);
    EXPECT_EQ(Document(), R"([{"k":"2.6","v":"False","a":""},{"k":"1.0","v":"3","a":"Count"}])");

    saver->RemoveAll();
    EXPECT_EQ(Document(), "[]");
    Relaunch();
    EXPECT_EQ(Preferences::GetString("6597123654782136"), ":game:records") << "a known id is not listed again";
    EXPECT_EQ(DataManager::LoadFile("Data/Nothing"), "");
}

TEST_F(SaveFrameworkTest, AnInventoryReusesDeletedIdsAndNeverGivesOneTwice) {
    for (const int level : {3, 1, 2}) Insert(0, level);
    First().bag.SortByLevel(false);
    EXPECT_THAT(First().bag.GetItemsByMinRarity(1), ElementsAre(2, 3, 1));

    First().bag.Delete(1);
    First().bag.Delete(3);
    // The id deleted last is given first. The two reuses move the counter as well, from 3 to 5, so
    // the next new id is 6, and the chosen 10 lifts it to 10.
    EXPECT_EQ(Insert()->id, 3);
    EXPECT_EQ(Insert()->id, 1);
    EXPECT_EQ(Insert()->id, 6);
    EXPECT_EQ(Insert(10)->id, 10);
    EXPECT_EQ(Insert()->id, 11);
    EXPECT_FALSE(Insert(10));
    EXPECT_FALSE(First().bag.Delete(99));

    RelaunchWith(R"([{"k":"1.10.0","v":"[{\"id\":1},{\"id\":2}]"},{"k":"1.10.2","v":"[2]"}])");
    EXPECT_EQ(Insert()->id, 3) << "although the save calls 2 deleted, and has lost its counter";
}

TEST_F(SaveFrameworkTest, ThePerKeySaverKeepsEachTypeAndForgetsWhatWasDeleted) {
    PlayerPrefsSaver::Set("speed", 2.5f);
    PlayerPrefsSaver::Set("title", "captain");
    PlayerPrefsSaver::Set("seen", true);
    PlayerPrefsSaver::Set("spot", Vec2(1, 2));
    // A number in place of a key is a position: 0 is speed, the first entry, which turns from 2.5
    // to 4.
    PlayerPrefsSaver::Set(0, 4);
    PlayerPrefsSaver::SaveAll();
    Relaunch();
    EXPECT_THAT(Preferences::GetString("cdnxfmqaf"), Not(HasSubstr("captain")));
    EXPECT_EQ(PlayerPrefsSaver::GetNumber("speed"), 4);
    EXPECT_EQ(PlayerPrefsSaver::GetNumber("title", -1), -1);
    EXPECT_TRUE(PlayerPrefsSaver::GetBoolean("seen"));
    EXPECT_EQ(PlayerPrefsSaver::GetVector3("spot"), Vec3(1, 2, 0));

    PlayerPrefsSaver::DeleteAll();
    PlayerPrefsSaver::SaveAll();
    EXPECT_EQ(Preferences::GetString("cdnxfmqaf"), R"({"data":[]})");

    // Cut off in the middle, so the next load must fall back to an empty store.
    Preferences::SetString("cdnxfmqaf", "{\"data\":[");
    Preferences::Flush();
    Relaunch();
    EXPECT_EQ(PlayerPrefsSaver::GetString("title", "none"), "none");
}

TEST_F(SaveFrameworkTest, ThePerKeySaverTriesAgainAfterAFailedWrite) {
    const std::filesystem::path store = Files::DataFolder() / "preferences.db";
    // Flushed first so that there is a file to rename. A folder in its place then makes the write
    // fail.
    Preferences::Flush();
    std::filesystem::rename(store, store.string() + ".aside");
    std::filesystem::create_directory(store);
    PlayerPrefsSaver::Set("title", "captain");
    PlayerPrefsSaver::SaveAll();

    std::filesystem::remove(store);
    std::filesystem::rename(store.string() + ".aside", store);
    // Nothing was set since the failed try, so this writes only if the value still counts as
    // unsaved.
    PlayerPrefsSaver::SaveAll();
    Relaunch();
    EXPECT_EQ(PlayerPrefsSaver::GetString("title"), "captain");
}

TEST_F(SaveFrameworkTest, TheFileSaverStaysInsideTheDataFolder) {
    BinarySaver::SaveBinary("text", "slot");
    EXPECT_EQ(BinarySaver::LoadBinary("slot"), "text");
    BinarySaver::DeleteFile("slot");
    EXPECT_EQ(BinarySaver::LoadBinary("slot"), "");
    // A name that leads out of the folder is refused with an exception, unlike a missing file,
    // which reads as empty text.
    EXPECT_THROW(BinarySaver::SaveBinary("text", "../slot"), std::invalid_argument);
}

}  // namespace
}  // namespace Orvik
