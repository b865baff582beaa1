/*
 * Saves, loads, lists and deletes cloud slots through the static service, and compares the answers
 * as short texts in the order they arrive. Requests are started first and answered as frames run,
 * so a behaviour switched in between strikes halfway through an operation. One test replaces the
 * back end with its own to feed in a conflict, and another works the slot picker through the
 * pilot.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "pilot/Pilot.h"
#include "services/BackEnds.h"
#include "services/cloud/AndroidSaveGameServices.h"
#include "services/local/LocalSavedGames.h"
#include "services/players/GameServices.h"
#include "support/EngineTest.h"

namespace Orvik::Service {

namespace {

using testing::ElementsAre;
using Cloud = AndroidSaveGameServices;

class CloudSaveTest : public EngineTest {
protected:
    static void SignIn() {
        GameServices::Init();
        RunFrames();
    }

    // An empty slot name ends up as "default_save", and 90 is the played time in seconds.
    void Upload(const std::string& text, const std::string& slot = "") {
        Cloud::UploadSaveGame(slot, text, 90, [this](bool success) { m_Answers.push_back(Format("up {0}", success)); });
    }

    void Download(const std::string& slot = "") {
        Cloud::DownloadSaveGame(slot, [this](bool success, const std::optional<std::string>& text) {
            // An absent text prints as [null] and an empty one as [], so the two can be told
            // apart.
            m_Answers.push_back(Format("down {0} [{1}]", success, text.value_or("null")));
        });
    }

    // Runs the pending requests and empties the list, so each expectation sees just the answers
    // since the last call.
    List<std::string> Answers() {
        RunFrames(3);
        return std::exchange(m_Answers, {});
    }

    static List<Shared<SavedGame>> Slots() {
        List<Shared<SavedGame>> slots;
        // The callback writes to a local list, so the answer has to come within the one frame run
        // here.
        Cloud::FetchAllSavedGames(DataSource::CacheOrNetwork, [&](const auto& found, SlotStatus) { slots = found; });
        RunFrames();
        return slots;
    }

    List<std::string> m_Answers;
};

TEST_F(CloudSaveTest, ASlotOutlastsARestartAndADeletedSave) {
    SignIn();
    Upload("héro");
    EXPECT_THAT(Answers(), ElementsAre("up True"));
    // Wiping the preferences shows that the slot is not stored among them.
    Preferences::DeleteAll();
    QuitAndRestart();

    SignIn();
    Download();
    EXPECT_THAT(Answers(), ElementsAre("down True [héro]"));
    const Shared<SavedGame> slot = Slots()[0];
    EXPECT_EQ(slot->filename, "default_save");
    EXPECT_EQ(slot->description, "Updated Date 3/4/2026 10:00:00 AM");
    EXPECT_EQ(slot->playedTime.TotalSeconds(), 90);
}

TEST_F(CloudSaveTest, OverlappingRequestsEachGetTheirOwnAnswer) {
    SignIn();
    Upload("old");
    // Lets the first save finish and discards its answer.
    Answers();

    // The download is asked for before "new" is uploaded and gets "old", although no frame runs in
    // between. The four answers keep the order of the requests.
    Download();
    Upload("new");
    Upload("other", "second");
    Download("second");
    EXPECT_THAT(Answers(), ElementsAre("down True [old]", "up True", "up True", "down True [other]"));
}

TEST_F(CloudSaveTest, WhoIsAnsweredWhenThingsGoWrong) {
    Upload("x");
    Download();
    // Signed out, the upload gets no answer at all, while the download reports failure without a
    // text.
    EXPECT_THAT(Answers(), ElementsAre("down False [null]")) << "signed out";

    SignIn();
    // This request gets no answer, whereas the slot saved below with an empty text answers True
    // and [].
    Download("never written");
    Upload("");
    Download();
    EXPECT_THAT(Answers(), ElementsAre("up True", "down True []")) << "absent differs from empty";

    Upload("x");
    Download();
    // Both requests began while the back end worked, so they fail after opening: each is answered,
    // and the download passes an empty text, not an absent one.
    PerRun<LocalSavedGames>().behaviour = Behaviour::Fail;
    EXPECT_THAT(Answers(), ElementsAre("up False", "down False []")) << "opened, but then failed";

    Upload("x");
    Download();
    // Started while the back end fails, the same two calls stop at opening. Neither is answered
    // and just the log tells why.
    EXPECT_THAT(Answers(), ElementsAre()) << "not opened";
    EXPECT_EQ(m_LogLines.back(), "Error opening game: InternalError");
}

TEST_F(CloudSaveTest, TheCallersStrategyPicksTheCopyToKeep) {
    struct Conflicted : LocalSavedGames {
        void OpenManual(const std::string&, DataSource, bool, Resolver resolver, SlotCallback onOpened) override {
            const SlotConflict conflict{MakeShared<SavedGame>(SavedGame{"original"}), "",
                                        MakeShared<SavedGame>(SavedGame{"unmerged"}), ""};
            // Answers within the call, so this test needs neither a sign-in nor any frames.
            onOpened(SlotStatus::Success, resolver(conflict));
        }
    } slots;
    BackEnds::Get().savedGames = &slots;

    using enum ConflictStrategy;
    for (const ConflictStrategy strategy : {UseOriginal, UseUnmerged, UseLongestPlaytime}) {
        Cloud::OpenWithManualConflictResolution(
            "slot", true, DataSource::NetworkOnly, [=](auto&&...) { return strategy; },
            [this](Shared<SavedGame> slot, SlotStatus) { m_Answers.push_back(slot ? slot->filename : "none"); });
    }
    // The third strategy names neither copy, so the caller receives a null slot even though the
    // status is Success.
    EXPECT_THAT(m_Answers, ElementsAre("original", "unmerged", "none"));
}

TEST_F(CloudSaveTest, ThePickerNeedsNoCallbackAndReopensAfterAnError) {
    SignIn();
    for (const char* name : {"a", "b", "c"}) Upload("x", name);
    Answers();

    PerRun<LocalSavedGames>().behaviour = Behaviour::Fail;
    // This opening fails. No second call follows, so the script's first wait passes only if the
    // picker comes back by itself.
    Cloud::ShowSelectSaveGameUI("");
    PerRun<LocalSavedGames>().behaviour = Behaviour::Work;
    BW::Pilot pilot;
    pilot.Run("until visible a/BtnDelete \n tap a/BtnDelete \n wait 0.1 \n tap c \n wait 0.1");
    EXPECT_EQ(m_LogLines.back(), "Select c");
    Cloud::DeleteSelectedSaveGame();
    // The picker deleted "a" and the call above deleted the selected "c", which leaves "b".
    ASSERT_EQ(Slots().Count(), 1);
    EXPECT_EQ(Slots()[0]->filename, "b");

    Cloud::ShowSelectSaveGameUI("");
    pilot.Run("until visible b \n back \n wait 0.1");
    // Going back picks nothing, and deleting without a selection throws.
    EXPECT_THROW(Cloud::DeleteSelectedSaveGame(), std::invalid_argument);
}

}  // namespace

}  // namespace Orvik::Service
