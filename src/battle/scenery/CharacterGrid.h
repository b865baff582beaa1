#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// A plan drawn in text, one character to a cell. The first row is the one with the greatest z.
class CharacterGrid {
public:
    void Read(const Reader& reader) { reader.Into(m_Rows); }

    /// In cells along x and z.
    Vec2i Size() const {
        int width = 0;
        for (const std::string& row : m_Rows) width = std::max(width, static_cast<int>(row.size()));
        return {width, m_Rows.Count()};
    }

    /// As the key of a legend. Beyond the plan it is a space.
    std::string At(Vec2i cell) const {
        const int row = m_Rows.Count() - 1 - cell.y;
        const bool drawn = m_Rows.HasIndex(row) && cell.x >= 0 && cell.x < std::ssize(m_Rows[row]);
        return {drawn ? m_Rows[row][cell.x] : ' '};
    }

    List<Vec2i> Cells() const {
        List<Vec2i> cells;
        const Vec2i size = Size();
        for (int i = 0; i < size.x * size.y; ++i) cells.emplace_back(i % size.x, i / size.x);
        return cells;
    }

    /// What a legend says of a cell. Throws when it lacks the character.
    template <class Entry>
    const Entry& Meaning(Vec2i cell, const OrderedMap<std::string, Entry>& legend) const {
        const Entry* entry = legend.Find(At(cell));
        if (!entry) throw ContentError("the legend has no '" + At(cell) + "'");
        return *entry;
    }

private:
    List<std::string> m_Rows;
};

}  // namespace BW
