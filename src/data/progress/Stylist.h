#pragma once

#include "framework/Namespaces.h"

namespace BW::Data {

/// One rank of the style meter.
struct Stylist {
    enum class Type { None, D, C, B, A, S, SS, SSS };

    static void Describe(Fields<Stylist>& fields) {
        fields.Add("type", &Stylist::type);
        fields.Add("point", &Stylist::point);
        fields.Add("sustain", &Stylist::sustain);
    }

    Type type = Type::None;
    /// Points that the rank takes.
    float point = 0;
    /// Seconds for which it holds.
    float sustain = 0;
};

/// The style that a battle reached.
struct StylistData {
    static void Describe(Fields<StylistData>& fields) {
        fields.Add("point", &StylistData::point);
        fields.Add("rank", &StylistData::rank);
    }

    void OnRead() { rank = std::clamp(rank, Stylist::Type::None, Stylist::Type::SSS); }

    /// By rank, then by points.
    int CompareTo(const StylistData& other) const {
        if (rank != other.rank) return rank < other.rank ? -1 : 1;
        return (point > other.point) - (point < other.point);
    }

    float point = 0;
    Stylist::Type rank = Stylist::Type::None;
};

}  // namespace BW::Data
