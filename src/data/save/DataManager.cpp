/*
 * Ties the main groups to their savers and decides when changes reach the store. Values flow from
 * a group through Stage into its saver's entries, and from there into the preferences when the
 * saver saves. Loading, reloading and staging each go through all groups before the next phase
 * begins. An import stages first, replaces the entries, then makes the groups read them again.
 */
#include "data/save/DataManager.h"

#include "data/save/DataSaverContainer.h"
#include "engine/platform/Preferences.h"
#include "framework/debug/Debug.h"
#include "framework/storage/IEncryption.h"
#include "framework/waits/WaitUtil.h"

namespace Orvik::Pattern::Data {

std::string DataManager::LoadFile(std::string_view path, const Shared<IEncryption>& encryption) {
    const std::optional<std::string> text = Assets::ReadText(path);
    if (!text) {
        Debug::LogError(fmt::format("File {} not found", path));
        return "";
    }
    return encryption ? encryption->Decrypt(*text) : *text;
}

DataGroup& DataManager::AddMainDataGroup(std::unique_ptr<DataGroup> group, const DataSaver& saver) {
    List<Shared<DataGroup>>& groups = mMainGroups[saver.IdString()];
    if (std::ranges::count(groups, group->Id(), &DataGroup::Id) > 0) {
        Debug::LogError(Format("Main Data Group with id {0} is already existed", group->Id()));
    }
    // The list holds pointers, so the returned reference stays good when later groups make the
    // list grow.
    return *groups.emplace_back(std::shared_ptr(std::move(group)));
}

List<Ref<DataGroup>> DataManager::MainGroups() const {
    List<Ref<DataGroup>> all;
    for (const auto& [saverId, groups] : mMainGroups) {
        for (const Shared<DataGroup>& group : groups) all.push_back(*group);
    }
    return all;
}

void DataManager::TellGroups(const Action<DataGroup&>& message) {
    // A fault in one group must not keep the others from loading or saving.
    for (const Ref<DataGroup> group : MainGroups()) Faults::Guard(group.Get(), [&] { message(*group); });
}

void DataManager::Init() {
    for (const auto& [saverId, groups] : mMainGroups) {
        // FunData::Load takes an empty base key to mean the top, so a group with id 6 gets the key
        // "6" and its children continue from there.
        for (const Shared<DataGroup>& group : groups) group->Load("", saverId);
    }
    TellGroups(std::mem_fn(&DataGroup::PostLoad));
}

void DataManager::Reload() {
    // Two passes, so that a PostReload which looks at another group finds that group's new values.
    TellGroups(std::mem_fn(&DataGroup::Reload));
    TellGroups(std::mem_fn(&DataGroup::PostReload));
}

bool DataManager::Import(std::string_view jsonData) {
    // Reloading drops what is not staged, also in the savers that the export leaves alone.
    TellGroups(std::mem_fn(&DataGroup::Stage));
    // A refused import returns before any group reloads; the values staged above simply stay in
    // their savers.
    if (!DataSaverContainer::ImportData(jsonData)) return false;
    Reload();
    return true;
}

void DataManager::Save(bool now) {
    if (!m_EnabledAutoSave) return;
    if (now) {
        SaveNow();
        // The save just made covers whatever a pending countdown was waiting to store.
        WaitUtil::RemoveCountdownEvent(InstanceId());
        return;
    }
    // The countdown goes by the instance id, so requests at 0 s and 3 s end in one save at 8 s.
    const auto countdown = MakeShared<WaitUtil::CountdownEvent>(InstanceId());
    countdown->waitTime = MIN_TIME_BETWEEN_SAVES;
    countdown->doSomething = Bind(this, [this](float) {
        // Checked again, as auto save may have been switched off while the countdown ran.
        if (m_EnabledAutoSave) SaveNow();
    });
    WaitUtil::Start(countdown);
}

void DataManager::SaveNow() {
    // Savers know only what has been staged, so without this step they would store the values of
    // the previous save.
    TellGroups(std::mem_fn(&DataGroup::Stage));
    for (const std::string& saverId : mMainGroups.Keys()) DataSaverContainer::GetSaver(saverId)->Save(false);
    Preferences::Flush();
    PostSave();
}

void DataManager::OnAppPause(bool paused) {
    // Told before the save, so that values a group changes in response are still staged and
    // stored.
    TellGroups([paused](DataGroup& group) { group.OnApplicationPaused(paused); });
    if (paused) Save(true);
}

void DataManager::OnAppQuit() {
    TellGroups(std::mem_fn(&DataGroup::OnApplicationQuit));
    Save(true);
}

}  // namespace Orvik::Pattern::Data
