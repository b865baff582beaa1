#pragma once

#include "engine/core/DateTime.h"
#include "framework/Namespaces.h"

namespace Orvik::Service {

enum class SlotStatus { Success, InternalError, AuthenticationError, BadInput };
enum class PickerStatus { Selected, Closed, InternalError, Timeout, BadInput };
enum class DataSource { CacheOrNetwork, NetworkOnly };

/// Which of two conflicting copies of a slot to keep.
enum class ConflictStrategy { UseMostRecentlySaved, UseLongestPlaytime, UseOriginal, UseUnmerged };

/// What is known of a slot, apart from its bytes.
struct SavedGame {
    std::string filename;
    bool isOpen = false;
    DateTime lastModified;
    std::string description;
    TimeSpan playedTime;
};

/// Two copies of one slot, written on different devices.
struct SlotConflict {
    Shared<SavedGame> original;
    std::string originalData;
    Shared<SavedGame> unmerged;
    std::string unmergedData;
};

/// Named slots of bytes that belong to the signed-in player. A slot is opened before it is read or committed.
class SavedGameService {
public:
    /// The slot is null unless the status is Success.
    using SlotCallback = Action<SlotStatus, Shared<SavedGame>>;

    /// Gives the copy to keep, or null for neither.
    using Resolver = Function<Shared<SavedGame>(const SlotConflict&)>;

    virtual ~SavedGameService() = default;

    // Opening a slot that does not exist makes one with no data.
    virtual void OpenAutomatic(const std::string& name, DataSource source, ConflictStrategy strategy,
                               SlotCallback onOpened) = 0;
    virtual void OpenManual(const std::string& name, DataSource source, bool prefetchDataOnConflict, Resolver resolver,
                            SlotCallback onOpened) = 0;

    /// No data differs from empty data.
    virtual void Read(const SavedGame& slot, Action<SlotStatus, std::optional<std::string>> onRead) = 0;
    virtual void Commit(const SavedGame& slot, TimeSpan playedTime, const std::string& description,
                        const std::string& bytes, SlotCallback onCommitted) = 0;

    virtual void FetchAll(DataSource source, Action<SlotStatus, List<Shared<SavedGame>>> onFetched) = 0;
    virtual void Delete(const SavedGame& slot) = 0;
    virtual void ShowSelectUI(const std::string& title, int mostSlots, bool allowCreate, bool allowDelete,
                              Action<PickerStatus, Shared<SavedGame>> onEnded) = 0;
};

}  // namespace Orvik::Service
