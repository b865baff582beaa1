/*
 * Stores and fetches the player's saves in named cloud slots, at two levels. The upload and
 * download calls check the sign-in, open the slot by name, then commit or read it, each step
 * starting in the answer to the one before. The remaining slot calls pass single operations to the
 * service, check their arguments first and hand every status to the caller. The only state kept
 * between calls is the slot last given by the picker, which DeleteSelectedSaveGame uses.
 */
#include "services/cloud/AndroidSaveGameServices.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "services/BackEnds.h"
#include "services/players/GameServices.h"

namespace Orvik::Service {

namespace {

constexpr int kSlotsInPicker = 3;
constexpr int kCoverWidth = 1024;
constexpr int kCoverHeight = 700;

struct State {
    Shared<SavedGame> selected;
};

SavedGameService& Slots() {
    return *BackEnds::Get().savedGames;
}

// Takes callbacks and shared pointers alike, as both convert to bool. It runs before the service
// is called, so a bad argument throws at the caller and no request starts.
template <class T>
void NullArgumentTest(const T& argument) {
    if (!argument) throw std::invalid_argument("Argument is null: " + TypeName(typeid(T)));
}

// Only logs and reports; the caller decides what signed out means. Uploads end without an answer,
// downloads answer false with no text.
bool RequireSignIn() {
    if (!AndroidSaveGameServices::Authenticated()) Log::Info("Not authenticated!");
    return AndroidSaveGameServices::Authenticated();
}

std::string SlotName(const std::string& fileName) {
    return fileName.empty() ? AndroidSaveGameServices::kSaveFileName : fileName;
}

// Runs the given step on the opened slot. When two copies conflict, the one saved last wins. If
// opening fails, only a warning is logged and the step never runs, which is why uploads and
// downloads then give no callback.
void WithOpenSlot(const std::string& fileName, Action<const SavedGame&> use) {
    Slots().OpenAutomatic(SlotName(fileName), DataSource::CacheOrNetwork, ConflictStrategy::UseMostRecentlySaved,
                          [use](SlotStatus status, Shared<SavedGame> slot) {
                              if (status == SlotStatus::Success) return use(*slot);
                              Log::Warning("Error opening game: " + EnumName(status));
                          });
}

// The slot may be null after a failure, so its description is read only on Success.
void FinishUpload(SlotStatus status, const Shared<SavedGame>& slot, const Action<bool>& callback) {
    if (status == SlotStatus::Success) {
        Log::Info("Game " + slot->description + " written");
    } else {
        Log::Warning("Error saving game: " + EnumName(status));
    }
    callback(status == SlotStatus::Success);
}

// Tells three cases apart: a failed read answers false with an empty text, a slot with no data
// gives no answer, and any data answers true. A slot written with an empty text counts as data, so
// it answers true with "".
void FinishDownload(SlotStatus status, const std::optional<std::string>& bytes,
                    const AndroidSaveGameServices::DownloadCallback& callback) {
    if (status != SlotStatus::Success) {
        Log::Warning("Error reading game: " + EnumName(status));
        return callback(false, "");
    }
    Log::Info("SaveGameLoaded, success=" + EnumName(status));
    Log::Info(bytes ? "Decoding cloud data from bytes." : "No data saved to the cloud yet...");
    if (bytes) callback(true, bytes);
}

// Handles only the two strategies that name a copy. Any other, such as UseLongestPlaytime, is
// logged and gives null, which tells the service to keep neither.
Shared<SavedGame> CopyToKeep(const SlotConflict& conflict, ConflictStrategy strategy) {
    Log::Info(Format("{0} {1}", "OpenWithManualConflictResolution", strategy));
    if (strategy == ConflictStrategy::UseOriginal) return conflict.original;
    if (strategy == ConflictStrategy::UseUnmerged) return conflict.unmerged;
    Log::Error("Unhandled conflict resolution strategy: " + EnumName(strategy));
    return nullptr;
}

}  // namespace

bool AndroidSaveGameServices::Authenticated() {
    return GameServices::IsInitialized();
}

void AndroidSaveGameServices::UploadSaveGame(const std::string& content, float totalPlayTime, Action<bool> callback) {
    UploadSaveGame("", content, totalPlayTime, std::move(callback));
}

void AndroidSaveGameServices::UploadSaveGame(const std::string& fileName, const std::string& content,
                                             float totalPlayTime, Action<bool> callback) {
    if (!RequireSignIn()) return;
    Log::Info("Saving progress to the cloud... filename: " + SlotName(fileName));
    // Captures by value, because the slot may open after this method has returned and the caller's
    // strings are gone.
    WithOpenSlot(fileName, [=](const SavedGame& slot) {
        Slots().Commit(
            slot, TimeSpan::FromSeconds(totalPlayTime), "Updated Date " + Clock::Now().ToString(), content,
            [callback](SlotStatus status, Shared<SavedGame> written) { FinishUpload(status, written, callback); });
    });
}

void AndroidSaveGameServices::DownloadSaveGame(DownloadCallback callback) {
    DownloadSaveGame("", std::move(callback));
}

void AndroidSaveGameServices::DownloadSaveGame(const std::string& fileName, DownloadCallback callback) {
    if (!RequireSignIn()) return callback(false, std::nullopt);
    Log::Info("Loading game progress from the cloud.");
    WithOpenSlot(fileName, [callback](const SavedGame& slot) {
        Slots().Read(slot, [callback](SlotStatus status, const std::optional<std::string>& bytes) {
            FinishDownload(status, bytes, callback);
        });
    });
}

void AndroidSaveGameServices::ShowSelectSaveGameUI(const std::string& uiTitle,
                                                   Action<Shared<SavedGame>, PickerStatus> callback) {
    // Signed out, the picker could only fail, and would be opened again without end.
    if (!Authenticated()) return Log::Error("Save Game client is null...");
    // InternalError, Timeout and BadInput open the picker again through the whole method, so the
    // sign-in is checked each time. A player who is signed out in between ends the loop without a
    // callback.
    const auto onEnded = [=](PickerStatus status, Shared<SavedGame> slot) {
        if (status != PickerStatus::Selected && status != PickerStatus::Closed) {
            return ShowSelectSaveGameUI(uiTitle, callback);
        }
        // Stored for Closed as well as Selected, so a null slot from the picker replaces an
        // earlier choice.
        PerRun<State>().selected = slot;
        if (slot) Log::Error("Select " + slot->filename);
        callback(slot, status);
    };
    // The two flags let the player create and delete slots inside the picker.
    Slots().ShowSelectUI(GameServices::LocalUser()->userName + "'s saves", kSlotsInPicker, true, true, onEnded);
}

Bitmap AndroidSaveGameServices::GetScreenshot() {
    Bitmap cover(kCoverWidth, kCoverHeight);
    if (!Window::Current()) return cover;
    Renderer::DrawFrame();
    const Bitmap screen = Window::Current()->Capture();
    for (int y = 0; y < cover.height; ++y) {
        for (int x = 0; x < cover.width; ++x) {
            // Picks the nearest source pixel, without blending or keeping the proportions. On a
            // screen 1920 wide, x = 1023 reads column 1023 * 1920 / 1024 = 1918, so the index
            // stays inside the screen. Multiplying first matters: x / cover.width alone would be 0
            // in whole numbers.
            cover.At(x, y) = screen.At(x * screen.width / cover.width, y * screen.height / cover.height);
        }
    }
    return cover;
}

void AndroidSaveGameServices::FetchAllSavedGames(DataSource dataSource,
                                                 Action<const List<Shared<SavedGame>>&, SlotStatus> callback) {
    NullArgumentTest(callback);
    Slots().FetchAll(dataSource, [callback](SlotStatus status, List<Shared<SavedGame>> slots) {
        Log::Info(Format("FetchAllSavedGames {0}", status));
        // After a failure the caller gets an empty list, whatever the service delivered with the
        // status.
        if (status != SlotStatus::Success) slots.clear();
        callback(slots, status);
    });
}

// With nothing chosen in this run the slot is null, and DeleteSaveGame throws
// std::invalid_argument.
void AndroidSaveGameServices::DeleteSelectedSaveGame() {
    DeleteSaveGame(PerRun<State>().selected);
}

void AndroidSaveGameServices::DeleteSaveGame(Shared<SavedGame> savedGame) {
    NullArgumentTest(savedGame);
    Slots().Delete(*savedGame);
}

// Unlike the upload and download calls, this takes the file name as it is, so an empty one does
// not become the default slot. A failed opening reaches the callback, with a null slot.
void AndroidSaveGameServices::OpenWithAutomaticConflictResolution(const std::string& fileName, DataSource dataSource,
                                                                  ConflictStrategy strategy, SlotCallback callback) {
    NullArgumentTest(callback);
    Slots().OpenAutomatic(fileName, dataSource, strategy, [callback](SlotStatus status, Shared<SavedGame> slot) {
        Log::Info(Format("{0} {1}", "OpenWithAutomaticConflictResolution", status));
        callback(slot, status);
    });
}

void AndroidSaveGameServices::OpenWithManualConflictResolution(const std::string& fileName, bool prefetchDataOnConflict,
                                                               DataSource dataSource, ConflictResolver resolverFunction,
                                                               SlotCallback completedCallback) {
    NullArgumentTest(resolverFunction);
    NullArgumentTest(completedCallback);
    // Translates between the two sides: the caller's function names a strategy, while the service
    // expects the copy itself.
    const auto resolve = [resolverFunction](const SlotConflict& conflict) {
        return CopyToKeep(conflict, resolverFunction(conflict.original, conflict.originalData, conflict.unmerged,
                                                     conflict.unmergedData));
    };
    Slots().OpenManual(
        fileName, dataSource, prefetchDataOnConflict, resolve,
        [completedCallback](SlotStatus status, Shared<SavedGame> slot) { completedCallback(slot, status); });
}

void AndroidSaveGameServices::ReadSaveGameData(
    Shared<SavedGame> savedGame, Action<Shared<SavedGame>, const std::optional<std::string>&, SlotStatus> callback) {
    NullArgumentTest(savedGame);
    NullArgumentTest(callback);
    // The capture holds a share of the slot until the answer comes, so it can be handed back even
    // when the read failed.
    Slots().Read(*savedGame, [=](SlotStatus status, const std::optional<std::string>& bytes) {
        Log::Info(Format("ReadSavedGameData {0}", status));
        callback(savedGame, bytes, status);
    });
}

// Expects a slot that is already open, since it commits directly. The callback gets the slot that
// the service returns, which is null after a failure, and not the one passed in.
void AndroidSaveGameServices::WriteSaveGameData(Shared<SavedGame> savedGame, const std::string& data,
                                                TimeSpan totalPlaytime, SlotCallback callback) {
    NullArgumentTest(savedGame);
    NullArgumentTest(callback);
    Slots().Commit(*savedGame, totalPlaytime, "Updated Time " + Clock::Now().ToString(), data,
                   [callback](SlotStatus status, Shared<SavedGame> slot) {
                       Log::Info(Format("WriteSavedGameData {0}", status));
                       callback(slot, status);
                   });
}

}  // namespace Orvik::Service
