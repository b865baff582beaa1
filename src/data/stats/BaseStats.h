#pragma once

#include "data/stats/CircleMod.h"
#include "data/stats/LinkedMod.h"

namespace BW::Data {

/// Sums the modifiers that are applied to something, by stat id.
class BaseStats {
public:
    virtual ~BaseStats() = default;

    /// True when a subclass knows the stat.
    bool AddMod(int id, const List<float>& values) { return AddMod(id, values, true); }
    bool RemoveMod(int id, const List<float>& values) { return RemoveMod(id, values, true); }

    void AddMods(const ModMap& valuesById);
    void AddMods(const List<Mod>& list);
    void RemoveMods(const List<Mod>& list);

    /// Applies at once. A source that adds the same stat again restarts the cycle, from the next Update.
    void AddCircleMod(int sourceId, int id, List<float> values, float duration, float cooldown);
    void AddCircleMod(int sourceId, int id, float value, float duration, float cooldown) {
        AddCircleMod(sourceId, id, List<float>{value}, duration, cooldown);
    }
    bool RemoveCicleMod(int sourceId, int id);

    /// Advances the cycling modifiers. Call it once a frame.
    void Update(float deltaTime);

    /// Replaces what the source gave to that stat before.
    void AddLinkedMod(int sourceId, int id, List<float> values);
    void AddLinkedMod(int sourceId, int id, float value) { AddLinkedMod(sourceId, id, List<float>{value}); }
    bool RemoveLinkedMod(int sourceId, int id);

    /// After one modifier was added or removed; listeners cannot tell which.
    Event<const Mod&> onModChanged;
    /// Once after a batch.
    Event<const List<Mod>&> onModsChanged;

    /// An entry stays, at zero, when its last modifier is removed.
    ModMap mods;
    List<Shared<CircleMod>> circleMods;
    List<Shared<LinkedMod>> fixedMods;

protected:
    virtual bool AddModAndValues(int id, const List<float>& values);
    virtual bool AddMod(int id, const List<float>& values, bool sendEvent);
    virtual bool RemoveModAndValues(int id, const List<float>& values);
    bool RemoveMod(int id, const List<float>& values, bool sendEvent);

private:
    void Withdraw(CircleMod& entry);
};

}  // namespace BW::Data
