#pragma once

#include "services/cloud/SavedGameService.h"
#include "services/local/LocalBackEnd.h"

namespace Orvik::Service {

/// Slots in the local profile. Only this device writes them, so they never conflict.
class LocalSavedGames : public SavedGameService, public LocalBackEnd {
public:
    void OpenAutomatic(const std::string& name, DataSource, ConflictStrategy, SlotCallback onOpened) override {
        Open(name, onOpened);
    }
    void OpenManual(const std::string& name, DataSource, bool, Resolver, SlotCallback onOpened) override {
        Open(name, onOpened);
    }

    void Read(const SavedGame& slot, Action<SlotStatus, std::optional<std::string>> onRead) override;
    void Commit(const SavedGame& slot, TimeSpan playedTime, const std::string& description, const std::string& bytes,
                SlotCallback onCommitted) override;
    void FetchAll(DataSource, Action<SlotStatus, List<Shared<SavedGame>>> onFetched) override;
    void Delete(const SavedGame& slot) override;
    void ShowSelectUI(const std::string& title, int mostSlots, bool allowCreate, bool allowDelete,
                      Action<PickerStatus, Shared<SavedGame>> onEnded) override;

private:
    void Open(const std::string& name, SlotCallback onOpened);

    /// The answer is told why the request is refused, or Success.
    void AnswerIf(bool wellFormed, Action<SlotStatus> answer) const;
};

}  // namespace Orvik::Service
