#pragma once

#include "data/save/DataGroup.h"
#include "data/save/DataSaver.h"

namespace Orvik::Pattern::Data {

/// The base of a save root. It owns the main groups, loads them, and decides when their changes are stored.
class DataManager : public Component {
public:
    /// Seconds of game time from the last request to a deferred save.
    static constexpr float MIN_TIME_BETWEEN_SAVES = 5;

    /// The text of an asset, or "" when it is missing.
    static std::string LoadFile(std::string_view path, const Shared<IEncryption>& encryption = nullptr);

    /// Loads every group, then post-loads every group.
    virtual void Init();

    /// Saves at once, or else a few seconds after the last such request.
    virtual void Save(bool now = false);

    /// While this is off every save is dropped, those of pause and quit included.
    void EnableAutoSave(bool value) { m_EnabledAutoSave = value; }
    bool IsAutoSaveEnabled() const { return m_EnabledAutoSave; }

    /// Replaces the saved state with an export document. False, with nothing changed, when that is unreadable.
    bool Import(std::string_view jsonData);
    void Reload();

    /// In the order in which they were added.
    List<Ref<DataGroup>> MainGroups() const;

protected:
    template <class T>
    T& AddMainDataGroup(int id, const DataSaver& saver) {
        return static_cast<T&>(AddMainDataGroup(std::make_unique<T>(id), saver));
    }

    /// After every completed save.
    virtual void PostSave() {}

    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    DataGroup& AddMainDataGroup(std::unique_ptr<DataGroup> group, const DataSaver& saver);
    void TellGroups(const Action<DataGroup&>& message);
    void SaveNow();

    bool m_EnabledAutoSave = true;
    /// By saver id.
    OrderedMap<std::string, List<Shared<DataGroup>>> mMainGroups;
};

}  // namespace Orvik::Pattern::Data
