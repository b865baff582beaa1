/*
 * Keeps a running sum for each stat and raises events when modifiers come or go. Cycling and
 * linked modifiers are remembered by source and stat, and reach the sums through AddMod and
 * RemoveMod like the plain ones. Removal subtracts amounts, so it has to be given exactly those
 * that were added.
 */
#include "data/stats/BaseStats.h"

namespace BW::Data {

namespace {

template <class Entry>
Shared<Entry> FindEntry(const List<Shared<Entry>>& entries, int sourceId, int id) {
    for (const Shared<Entry>& entry : entries) {
        if (entry->sourceId == sourceId && entry->id == id) return entry;
    }
    return nullptr;
}

}  // namespace

// The result says whether the stat is known, not whether the sum changed, so here it is false in
// either case. An empty list creates no entry.
bool BaseStats::AddModAndValues(int id, const List<float>& values) {
    if (!values.empty()) Accumulate(mods, id, values);
    return false;
}

bool BaseStats::RemoveModAndValues(int id, const List<float>& values) {
    if (List<float>* sum = mods.Find(id); sum && !values.empty()) {
        for (int i = 0; i < sum->Count(); ++i) (*sum)[i] -= values[i];
    }
    return false;
}

bool BaseStats::AddMod(int id, const List<float>& values, bool sendEvent) {
    const bool known = AddModAndValues(id, values);
    if (sendEvent) onModChanged.Raise(Mod(id, values));
    return known;
}

bool BaseStats::RemoveMod(int id, const List<float>& values, bool sendEvent) {
    const bool known = RemoveModAndValues(id, values);
    if (sendEvent) onModChanged.Raise(Mod(id, values));
    return known;
}

void BaseStats::AddMods(const ModMap& valuesById) {
    List<Mod> list;
    for (const auto& [id, values] : valuesById) list.emplace_back(id, values);
    AddMods(list);
}

void BaseStats::AddMods(const List<Mod>& list) {
    // The single events are held back so that listeners hear once, when the whole batch is in the
    // sums.
    for (const Mod& mod : list) AddMod(mod.id, mod.values, false);
    onModsChanged.Raise(list);
}

void BaseStats::RemoveMods(const List<Mod>& list) {
    for (const Mod& mod : list) RemoveMod(mod.id, mod.values, false);
    onModsChanged.Raise(list);
}

// Listeners may add and remove modifiers in turn, so below the books are always put right before they are told.

void BaseStats::Withdraw(CircleMod& entry) {
    // The flag is cleared before RemoveMod raises its event, so a listener that comes back here
    // cannot subtract the values twice.
    if (std::exchange(entry.added, false)) RemoveMod(entry.id, entry.values);
}

void BaseStats::AddCircleMod(int sourceId, int id, List<float> values, float duration, float cooldown) {
    if (const Shared<CircleMod> entry = FindEntry(circleMods, sourceId, id)) {
        // This must come before the new values are stored, or the wrong amounts would be
        // subtracted.
        Withdraw(*entry);
        entry->values = std::move(values);
        entry->duration = duration;
        entry->cooldown = cooldown;
        entry->Reset();
    } else {
        circleMods.push_back(MakeShared<CircleMod>(sourceId, id, std::move(values), duration, cooldown));
        // No time passes, but the new entry is applied, and so is a restarted one that is still
        // waiting.
        Update(0);
    }
}

bool BaseStats::RemoveCicleMod(int sourceId, int id) {
    const Shared<CircleMod> entry = FindEntry(circleMods, sourceId, id);
    if (!entry) return false;
    circleMods.Remove(entry);
    Withdraw(*entry);
    return true;
}

void BaseStats::Update(float deltaTime) {
    // A copy is walked because listeners may change circleMods during the loop; the check below
    // passes over entries they have removed.
    const List<Shared<CircleMod>> newestFirst(circleMods.rbegin(), circleMods.rend());
    for (const Shared<CircleMod>& entry : newestFirst) {
        if (!circleMods.Contains(entry)) continue;
        entry->Update(deltaTime);
        // With duration 2, cooldown 3 and steps of 1 second, the values are withdrawn in the third
        // update and return in the sixth.
        if (entry->IsActive()) {
            if (!std::exchange(entry->added, true)) AddMod(entry->id, entry->values);
        } else if (entry->added) {
            if (entry->cooldown == 0) circleMods.Remove(entry);
            Withdraw(*entry);
        }
    }
}

void BaseStats::AddLinkedMod(int sourceId, int id, List<float> values) {
    if (const Shared<LinkedMod> entry = FindEntry(fixedMods, sourceId, id)) {
        // The entry already holds the new values when the removal event is raised. Listeners hear
        // of two changes, the old amounts going and the new ones coming.
        RemoveMod(id, std::exchange(entry->values, values));
    } else {
        fixedMods.push_back(MakeShared<LinkedMod>(sourceId, id, values));
    }
    AddMod(id, values);
}

bool BaseStats::RemoveLinkedMod(int sourceId, int id) {
    const Shared<LinkedMod> entry = FindEntry(fixedMods, sourceId, id);
    if (!entry) return false;
    fixedMods.Remove(entry);
    RemoveMod(id, entry->values);
    return true;
}

}  // namespace BW::Data
