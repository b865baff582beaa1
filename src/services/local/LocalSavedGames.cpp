#include "services/local/LocalSavedGames.h"

#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "services/local/LocalPlayers.h"
#include "services/local/LocalProfile.h"
#include "services/local/screens/ServiceSheet.h"

namespace Orvik::Service {

namespace {

constexpr const char* kSlots = "slot/";
constexpr const char* kData = "slot-data/";

/// A slot that was never committed has only its name.
Shared<SavedGame> Describe(const std::string& name, bool isOpen = false) {
    const Json stored = Json::Parse(LocalProfile::Store().Get<std::string>(kSlots + name).value_or("{}"));
    return MakeShared<SavedGame>(SavedGame{name, isOpen, DateTime(stored["modified"].AsInteger()),
                                           stored["description"].AsText(), TimeSpan(stored["played"].AsInteger())});
}

List<Shared<SavedGame>> AllSlots() {
    List<Shared<SavedGame>> slots;
    for (const std::string& name : LocalProfile::NamesUnder(kSlots)) slots.push_back(Describe(name));
    return slots;
}

std::string UnusedName() {
    int number = 1;
    while (LocalProfile::NamesUnder(kSlots).Contains(Format("save_{0}", number))) ++number;
    return Format("save_{0}", number);
}

}  // namespace

void LocalSavedGames::Open(const std::string& name, SlotCallback onOpened) {
    AnswerIf(!name.empty(), [=](SlotStatus status) {
        onOpened(status, status == SlotStatus::Success ? Describe(name, true) : nullptr);
    });
}

void LocalSavedGames::Read(const SavedGame& slot, Action<SlotStatus, std::optional<std::string>> onRead) {
    AnswerIf(slot.isOpen, [=](SlotStatus status) {
        if (status != SlotStatus::Success) return onRead(status, std::nullopt);
        onRead(status, LocalProfile::Store().Get<std::string>(kData + slot.filename));
    });
}

void LocalSavedGames::Commit(const SavedGame& slot, TimeSpan playedTime, const std::string& description,
                             const std::string& bytes, SlotCallback onCommitted) {
    AnswerIf(slot.isOpen, [=](SlotStatus status) {
        if (status != SlotStatus::Success) return onCommitted(status, nullptr);
        Json stored;
        stored.Set("modified", Clock::Now().Ticks());
        stored.Set("description", description);
        stored.Set("played", playedTime.Ticks());
        KeyValueStore& store = LocalProfile::Store();
        store.Set(kSlots + slot.filename, stored.Dump());
        store.Set(kData + slot.filename, bytes);
        if (!store.Flush()) return onCommitted(SlotStatus::InternalError, nullptr);
        onCommitted(status, Describe(slot.filename));
    });
}

void LocalSavedGames::FetchAll(DataSource, Action<SlotStatus, List<Shared<SavedGame>>> onFetched) {
    AnswerIf(true, [=](SlotStatus status) {
        onFetched(status, status == SlotStatus::Success ? AllSlots() : List<Shared<SavedGame>>());
    });
}

void LocalSavedGames::Delete(const SavedGame& slot) {
    AnswerIf(true, [name = slot.filename](SlotStatus status) {
        if (status != SlotStatus::Success) return;
        LocalProfile::Store().Remove(kSlots + name);
        LocalProfile::Store().Remove(kData + name);
        LocalProfile::Store().Flush();
    });
}

void LocalSavedGames::ShowSelectUI(const std::string& title, int mostSlots, bool allowCreate, bool allowDelete,
                                   Action<PickerStatus, Shared<SavedGame>> onEnded) {
    AnswerIf(mostSlots > 0, [=, this](SlotStatus status) {
        if (status != SlotStatus::Success) return onEnded(PickerStatus::InternalError, nullptr);
        List<ServiceSheet::Row> rows;
        for (const Shared<SavedGame>& slot : AllSlots()) {
            if (rows.Count() == mostSlots) break;
            rows.push_back({slot->filename, slot->description, [=] { onEnded(PickerStatus::Selected, slot); }});
            if (!allowDelete) continue;
            rows.back().onDeleted = [=, this] {
                Delete(*slot);
                ShowSelectUI(title, mostSlots, allowCreate, allowDelete, onEnded);
            };
        }
        if (allowCreate) {
            rows.push_back(
                {"New save", "An empty slot", [=] { onEnded(PickerStatus::Selected, Describe(UnusedName())); }});
        }
        ServiceSheet::Show(title, rows, [=] { onEnded(PickerStatus::Closed, nullptr); });
    });
}

void LocalSavedGames::AnswerIf(bool wellFormed, Action<SlotStatus> answer) const {
    Answer([=](bool works) {
        if (!works) return answer(SlotStatus::InternalError);
        if (!PerRun<LocalPlayers>().LocalUser()) return answer(SlotStatus::AuthenticationError);
        answer(wellFormed ? SlotStatus::Success : SlotStatus::BadInput);
    });
}

}  // namespace Orvik::Service
