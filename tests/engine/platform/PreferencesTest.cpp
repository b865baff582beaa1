/*
 * Checks that preferences survive restarts, kills, a full disk, a read-only folder and damaged
 * files. Preferences keeps changes until a flush or the end of a frame writes them to a
 * KeyValueStore, and opening that store is also what repairs it from its backup. Many tests
 * therefore read the file through a store of their own, to see what is on disk and not what is in
 * memory.
 */
#include "engine/platform/Preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <random>

#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/KeyValueStore.h"
#include "support/EngineTest.h"

using namespace Engine;
namespace fs = std::filesystem;

class PreferencesTest : public EngineTest {
protected:
    // The suffix names the files beside the store, such as its backup, its journal or a damaged
    // copy set aside.
    static fs::path File(const std::string& suffix = "") { return Files::DataFolder() / ("preferences.db" + suffix); }
    static std::optional<std::string> Stored() { return KeyValueStore(File()).Get<std::string>("game"); }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    // The length is given because the string holds a zero byte, which would otherwise end it.
    const std::string bytes("a\0\xff", 3);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("whole float", 2);
    Preferences::SetFloat("not a number", NAN);
    Preferences::SetString("digits", "12");
    Preferences::SetString("empty", "");
    Preferences::SetString("bytes", bytes);
    Preferences::SetInt("deleted", 1);
    Preferences::Flush();
    // Deleted only after the flush, so the deletion has to remove a value that is already on disk.
    Preferences::DeleteKey("deleted");
    QuitAndRestart();

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    // A value is not converted: asking for another type gives the default, even for a string of
    // digits.
    EXPECT_EQ(Preferences::GetString("int", "default"), "default");
    EXPECT_EQ(Preferences::GetFloat("whole float"), 2);
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("not a number")));
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetString("empty", "default"), "");
    EXPECT_EQ(Preferences::GetString("bytes"), bytes);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
}

TEST_F(PreferencesTest, AKillCostsOnlyTheChangesOfItsOwnFrame) {
    Preferences::SetInt("checkpoint", 1);
    RunFrames();
    Preferences::SetInt("checkpoint", 2);
    // Unlike QuitAndRestart, this writes nothing more, so the 2 that no frame has followed is
    // lost.
    Restart();
    EXPECT_EQ(Preferences::GetInt("checkpoint"), 1);
}

TEST_F(PreferencesTest, AFullDiskLeavesTheLastStateAndTheNextFlushCatchesUp) {
    Preferences::SetString("game", "old");
    ASSERT_TRUE(Preferences::Flush());
    const std::string large(200'000, 'x');
    Preferences::SetString("game", large);

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Files may grow to 50,000 bytes, too few for the 200,000 of the value. The hard limit stays
    // as it was, so the soft one can be raised again.
    const rlimit full{50'000, roomy.rlim_max};
    // Going over the limit raises this signal, which would end the process. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool flushed = Preferences::Flush();
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_FALSE(flushed);
    EXPECT_THAT(m_LogLines, testing::Contains(testing::StartsWith("Cannot write")));
    EXPECT_EQ(Stored(), "old");
    // Nothing was set in between, so the change must have been kept after the failed flush.
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(Stored(), large);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsStillReadAndComplainsOnce) {
    Preferences::SetString("game", "old");
    QuitAndRestart();

    // Permissions mean nothing to root, so root acts as another user meanwhile.
    const uid_t self = geteuid();
    fs::permissions(File(), fs::perms(0644));
    // Both permissions are set before the user changes, because only the owner or root may set
    // them. For the same reason the user is changed back before the folder is opened up again.
    fs::permissions(Files::DataFolder(), fs::perms(0555));
    ASSERT_EQ(seteuid(self == 0 ? 65534 : self), 0);
    EXPECT_EQ(Preferences::GetString("game"), "old");
    Preferences::SetString("game", "new");
    // The value stays unwritten through ten frames, but only one line may be logged.
    RunFrames(10);
    ASSERT_EQ(seteuid(self), 0);
    fs::permissions(Files::DataFolder(), fs::perms::owner_all);

    EXPECT_THAT(m_LogLines, testing::ElementsAre(testing::StartsWith("Cannot write")));
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(Stored(), "new");
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndTheBackupRestored) {
    Preferences::SetString("game", "level 9");
    QuitAndRestart();
    const std::string good = *Files::Read(File());
    std::string oneByteOff = good;
    // Turns the 9 into a 1 within the stored text. The file keeps its form, so the damage shows
    // only if the content itself is checked.
    oneByteOff[good.find("level 9") + 6] = '1';

    const std::string damages[] = {"not a database at all", "", good.substr(0, good.size() / 2), oneByteOff};
    for (const std::string& damaged : damages) {
        Files::Write(File(), damaged);
        EXPECT_EQ(Stored(), "level 9");
        // The copies are numbered from 1 in the order of the damages, so an earlier one is not
        // overwritten by the next.
        EXPECT_EQ(Files::Read(File(".damaged-" + std::to_string(&damaged - damages + 1))), damaged);
    }
    // Without the backup, the value can only come from the file that the last repair wrote.
    fs::remove(File(".backup"));
    EXPECT_EQ(Stored(), "level 9") << "the restored state is in the store itself";
}

TEST_F(PreferencesTest, AStoreThatCannotBeOpenedIsNotWrittenOver) {
    Preferences::SetString("game", "level 9");
    QuitAndRestart();
    fs::remove(File(".backup"));
    fs::rename(File(), File(".away"));
    // A folder in the file's place makes the store impossible to open, and with the backup gone
    // there is nothing to restore it from.
    fs::create_directory(File());
    Preferences::SetString("game", "level 1");
    fs::remove(File());
    fs::rename(File(".away"), File());

    // The good file is back by now, but the flush must still refuse: the new value was set without
    // knowing what the file holds.
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(Stored(), "level 9");
}

TEST_F(PreferencesTest, ASecondCopyIsKeptOutOfTheDataFolder) {
    std::optional<FolderLock> first(Files::DataFolder());
    EXPECT_THROW(FolderLock{Files::DataFolder()}, std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(FolderLock{Files::DataFolder()});
}

// Forks a process that commits numbered generations without pause, kills it at a random moment and
// lets the parent check the file it leaves behind.
class PreferencesSoak : public PreferencesTest {
protected:
    static constexpr int kSlots = 8;

    /// Of changing length, so that commits grow and shrink the file.
    static std::string Content(int generation) {
        // Lengths run from 3,000 to 15,000 in steps of 2,000. Generation 8 gives 5,000 times the
        // letter "i".
        return std::string(3000 + generation % 7 * 2000, 'a' + generation % 26);
    }

    /// Reports each generation once it is committed.
    [[noreturn]] static void WriteUntilKilled(int report) {
        KeyValueStore store(File());
        // Carries on from the generation on disk, so the numbers keep rising from one killed
        // writer to the next.
        for (int generation = store.Get<int>("generation").value_or(0) + 1;; ++generation) {
            store.Set("generation", generation);
            // The number and all the slots go into one flush, so a file that mixes two generations
            // shows a commit that was not whole.
            for (int slot = 0; slot < kSlots; ++slot) store.Set(std::to_string(slot), Content(generation));
            // The report follows the commit, so a kill between the two leaves the file one
            // generation ahead of what the parent hears. _exit leaves the child without running
            // the test program's own cleanup.
            if (!store.Flush() || write(report, &generation, sizeof generation) < 0) _exit(1);
            if (generation % 4 == 0) store.BackUp();
        }
    }

    /// Returns the last generation that the writer saw committed.
    static int KillAWriterAfter(int microseconds) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        if (writer == 0) WriteUntilKilled(ends[1]);
        // The parent must give up its copy of the writing end, or the reading loop below would
        // never see the end of the pipe.
        close(ends[1]);
        int committed = 0;
        // Waits for the first commit, so that the kill falls into steady writing and not into the
        // start.
        EXPECT_GT(read(ends[0], &committed, sizeof committed), 0);
        usleep(microseconds);
        // If the fork failed, the id is -1, and kill would take that to mean every process it may
        // signal.
        if (writer > 0) kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &committed, sizeof committed) > 0) continue;
        close(ends[0]);
        return committed;
    }
};

TEST_F(PreferencesSoak, TwoHundredKillsEachLeaveACompleteState) {
    std::mt19937 random(1);
    int commitsCutShort = 0;
    for (int round = 0; round < 200; ++round) {
        const int committed = KillAWriterAfter(static_cast<int>(random() % 10'000));
        // A journal left behind means that the kill fell within a commit. It has to be counted
        // before the store is opened, since opening may clear it away.
        commitsCutShort += fs::exists(File("-journal"));

        const KeyValueStore store(File());
        const int generation = store.Get<int>("generation").value_or(0);
        ASSERT_TRUE(generation == committed || generation == committed + 1) << generation << " after " << committed;
        for (int slot = 0; slot < kSlots; ++slot) {
            ASSERT_TRUE(store.Get<std::string>(std::to_string(slot)) == Content(generation)) << "round " << round;
        }
        // The state must come from the store itself and not from a backup put in its place.
        ASSERT_FALSE(fs::exists(File(".damaged-1")));
    }
    EXPECT_GT(commitsCutShort, 0);
}
