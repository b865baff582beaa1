/*
 * Runs rules over the rows of a data file and collects what is broken instead of stopping at the
 * first fault. ForEach keeps the current place in m_Place and Require puts it in front of each
 * message, so a derived class only has to state its rules inside the callback.
 */
#pragma once

#include <cmath>

#include "data/definitions/DataCollection.h"

namespace BW {

/// The base of a set of rules over the data files. It gathers each broken one as "File, row N: rule".
class ContentRules {
protected:
    void Require(bool holds, std::string_view rule) {
        if (!holds) m_Problems.push_back(fmt::format("{}: {}", m_Place, rule));
    }

    /// Later rules are put down to the file as a whole.
    template <class Row, class Rules>
    void ForEach(std::string_view file, const List<Row>& rows, Rules rules) {
        for (int i = 0; i < rows.Count(); ++i) {
            m_Place = fmt::format("{}, row {}", file, i + 1);
            // Only rows whose id allows arithmetic are numbered; plain strings and rows with a
            // text id skip this rule at compile time.
            if constexpr (requires { rows[i]->id + 1; }) Require(rows[i]->id == i + 1, "ids must run from 1");
            try {
                rules(rows[i]);
            } catch (const std::exception& error) {
                // A rule that throws ends the checks of its own row, but the loop goes on to the
                // next one.
                Require(false, error.what());
            }
        }
        m_Place = file;
        Require(!rows.empty(), "it needs a row");
    }

    void CheckReward(int type, int id, float value) {
        Require(type >= IDs::REWARD_CURRENCY && type <= IDs::REWARD_CHEST, "unknown reward type");
        Require(value >= 1 && value == std::floor(value), "an amount must be whole and positive");
        if (type == IDs::REWARD_CURRENCY) Require(!DataCollection::GetCurrencyName(id).empty(), "unknown currency");
        // Chest ids start at 1, so id 1 is index 0.
        if (type == IDs::REWARD_CHEST) Require(m_Data.chests.HasIndex(id - 1), "unknown chest");
    }

    template <class Value>
    void CheckRewards(const List<int>& types, const List<int>& ids, const List<Value>& values) {
        const bool parallel = values.size() == types.size() && ids.size() == types.size();
        Require(parallel && !types.empty(), "it needs three reward columns of one length");
        // Columns of unequal length skip the loop, because an index taken from types could run
        // past a shorter one.
        for (int i = 0; parallel && i < types.Count(); ++i)
            CheckReward(types[i], ids[i], static_cast<float>(values[i]));
    }

    void CheckRewards(const auto& row) { CheckRewards(row->rewardTypes, row->rewardIds, row->rewardValues); }

    const DataCollection& m_Data = DataCollection::Instance();
    std::string m_Place;
    List<std::string> m_Problems;
};

}  // namespace BW
