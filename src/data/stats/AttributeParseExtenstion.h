#pragma once

#include "data/stats/AttributeParse.h"
#include "engine/core/Strings.h"

namespace Orvik::Pattern::Data::AttributeParseExtenstion {

/// The first row with that id; null when there is none.
template <class Row>
const Row* Find(const List<Row>& rows, int id) {
    const auto found = std::ranges::find(rows, id, &Row::id);
    return found == rows.end() ? nullptr : &*found;
}

/// 0 when there is no such row.
template <class Row>
float GetValueOf(const List<Row>& rows, int id, int level) {
    const Row* row = Find(rows, id);
    return row ? row->GetValue(level) : 0;
}

/// One modifier a row, without any growth.
template <class Row>
List<BW::Mod> ModsAsWritten(const List<Row>& rows) {
    List<BW::Mod> mods;
    for (const Row& row : rows) mods.push_back(row.ToMod());
    return mods;
}

template <class Row>
List<BW::Mod> ModsAtLevel(const List<Row>& rows, int level) {
    List<BW::Mod> mods;
    for (const Row& row : rows) mods.emplace_back(row.id, row.GetValues(level));
    return mods;
}

template <class Row>
std::string LogValues(const List<Row>& rows) {
    List<std::string> lines;
    for (const Row& row : rows) {
        lines.push_back(
            Format("Id:{0}, Value:{1}, Increase:{2}, Max:{3}", int{row.id}, row.value, row.increase, row.max));
    }
    return Join("\n", lines);
}

}  // namespace Orvik::Pattern::Data::AttributeParseExtenstion
