#pragma once

#include "data/ids/IDs.h"
#include "framework/Namespaces.h"

namespace BW::Data {

/// A stat modifier: the id of a stat (an IDs::Mod) and the amounts to add to it.
struct Mod {
    static void Describe(Fields<Mod>& fields);

    Mod() = default;
    Mod(int id, float value) : id(id), values{value} {}
    Mod(int id, List<float> values) : id(id), values(std::move(values)) {}
    virtual ~Mod() = default;

    float Value() const { return values[0]; }
    void SetValue(float value) { values[0] = value; }

    int CompareTo(const Mod& other) const { return (id > other.id) - (id < other.id); }
    virtual void Update(float /*deltaTime*/) {}
    virtual bool IsActive() const { return true; }
    bool IsGroup(IDs::GM group) const;

    int id = 0;
    /// One amount for most stats, and up to four for those of power-ups.
    List<float> values;
    bool hasVFX = false;
};

/// Amounts by stat id.
using ModMap = OrderedMap<int, List<float>>;

/// Adds amounts, element by element, to those that the map holds for an id. A new id takes them as they are.
void Accumulate(ModMap& sums, int id, const List<float>& values);

}  // namespace BW::Data
