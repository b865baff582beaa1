#pragma once

#include "engine/render/gl/Bitmap.h"
#include "services/cloud/SavedGameService.h"

namespace Orvik::Service {

/// A copy of the player's save in the cloud. Requests may overlap: each gets its own answer.
class AndroidSaveGameServices {
public:
    /// Gets whether it worked, and the text: none when signed out, empty after a failed read.
    using DownloadCallback = Action<bool, const std::optional<std::string>&>;
    using SlotCallback = Action<Shared<SavedGame>, SlotStatus>;

    /// Gets the original copy and its data, then the unmerged copy and its data.
    using ConflictResolver =
        Function<ConflictStrategy(Shared<SavedGame>, const std::string&, Shared<SavedGame>, const std::string&)>;

    /// The slot that an empty file name stands for.
    static constexpr const char* kSaveFileName = "default_save";

    static bool Authenticated();

    /// The play time is in seconds. There is no callback when signed out, or when the slot does not open.
    static void UploadSaveGame(const std::string& content, float totalPlayTime, Action<bool> callback = {});
    static void UploadSaveGame(const std::string& fileName, const std::string& content, float totalPlayTime,
                               Action<bool> callback = {});

    /// There is no callback when the slot does not open, or has never been written.
    static void DownloadSaveGame(DownloadCallback callback);
    static void DownloadSaveGame(const std::string& fileName, DownloadCallback callback);

    /// Opens the platform's slot picker, again and again while that ends in an error. The callback may be empty.
    static void ShowSelectSaveGameUI(const std::string& uiTitle, Action<Shared<SavedGame>, PickerStatus> callback = {});

    /// The screen, stretched to the size of a slot's cover picture. Blank when nothing is being drawn.
    static Bitmap GetScreenshot();

    // These throw std::invalid_argument for a slot or a callback that is absent.

    static void FetchAllSavedGames(DataSource dataSource, Action<const List<Shared<SavedGame>>&, SlotStatus> callback);

    /// Deletes the slot last chosen in the picker.
    static void DeleteSelectedSaveGame();
    static void DeleteSaveGame(Shared<SavedGame> savedGame);

    static void OpenWithAutomaticConflictResolution(const std::string& fileName, DataSource dataSource,
                                                    ConflictStrategy strategy, SlotCallback callback);
    static void OpenWithManualConflictResolution(const std::string& fileName, bool prefetchDataOnConflict,
                                                 DataSource dataSource, ConflictResolver resolverFunction,
                                                 SlotCallback completedCallback);
    static void ReadSaveGameData(Shared<SavedGame> savedGame,
                                 Action<Shared<SavedGame>, const std::optional<std::string>&, SlotStatus> callback);
    static void WriteSaveGameData(Shared<SavedGame> savedGame, const std::string& data, TimeSpan totalPlaytime,
                                  SlotCallback callback);
};

}  // namespace Orvik::Service
