/*
 * Chooses the typeface for a character by trying a fixed list of families in order, one of which
 * depends on the region stored for the run.
 */
#include "engine/text/Fonts.h"

#include "engine/core/PerRun.h"
#include "engine/text/Typeface.h"

namespace Engine {
namespace {

constexpr const char* kMainFamily = "Noto Sans";
/// By region.
constexpr const char* kEastAsianFamilies[] = {"Noto Sans CJK SC", "Noto Sans CJK JP", "Noto Sans CJK KR"};

struct FontChoice {
    Fonts::Region region = Fonts::Region::China;
};

}  // namespace

Fonts::Region Fonts::CurrentRegion() {
    return PerRun<FontChoice>().region;
}

void Fonts::SetRegion(Region region) {
    PerRun<FontChoice>().region = region;
}

const Typeface& Fonts::FaceFor(char32_t character, bool bold) {
    // The region's number is the index, so the enum and the array must keep the same order.
    const char* eastAsian = kEastAsianFamilies[static_cast<int>(CurrentRegion())];
    // The regional family comes before the second symbol family, so it wins where both have a
    // character.
    for (const char* family : {kMainFamily, "Noto Sans Thai", "Noto Sans Symbols", eastAsian, "Noto Sans Symbols2"}) {
        const Typeface& face = Typeface::Get(family, bold);
        if (face.Has(character)) return face;
    }
    return Typeface::Get(kMainFamily, bold);
}

}  // namespace Engine
