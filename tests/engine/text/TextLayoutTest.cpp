/*
 * Follows text from bytes to drawable shapes: decoding and case, tags, line breaks, wrapping and
 * shrinking, choice of face, and the distance field of an outline. The layout tests rely on a
 * default size of 40 and on y growing upward.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/DistanceField.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Unicode.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using TextLayoutTest = EngineTest;

const Vec2 kRoomy(1000, 1000), kTopLeft(0, 1);

// Upper case may be longer than its source, as ß becomes SS, and a byte that is not UTF-8 turns
// into one U+FFFD without losing what follows.
TEST_F(TextLayoutTest, MapsCaseAndSurvivesBadBytes) {
    EXPECT_EQ(Unicode::ToUpper("größe tiếng ёж"), "GRÖSSE TIẾNG ЁЖ");
    EXPECT_EQ(Unicode::ToLower("ÉPIQUE ĐÁ"), "épique đá");
    EXPECT_EQ(Unicode::Decode("a\xFF𠮷"), U"a\uFFFD𠮷");
}

TEST_F(TextLayoutTest, TagsNestAndAnythingElseIsText) {
    const RichText text("a<COLOR=RED>b<color=#00FF00><B>c</b></color><size=80>d</size></color></b>e", {.size = 40});
    ASSERT_EQ(text.characters, U"abcde");
    EXPECT_EQ(text.looks[1].color, Color::Parse("red"));
    EXPECT_EQ(text.looks[2].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(text.looks[3].color, text.looks[1].color);
    EXPECT_EQ(text.looks[4].color, std::nullopt);
    EXPECT_TRUE(text.looks[2].bold && !text.looks[3].bold && !text.looks[4].bold);
    EXPECT_EQ(text.looks[3].scale, 2);

    // Unknown tags and unusable values stay as text; of "<<b>" the first bracket stays and the
    // rest is a tag.
    EXPECT_EQ(RichText("1<2 <i> <color=x> <size=-1> <<b>3", {}).characters, U"1<2 <i> <color=x> <size=-1> <3");
    EXPECT_EQ(RichText("<b>Bob</b>", {.richText = false}).characters, U"<b>Bob</b>");
}

TEST_F(TextLayoutTest, EachScriptBreaksInItsOwnPlaces) {
    for (const std::string marked :
         {"one |two-|way", "ยินดี|ต้อนรับ|สู่|เกม", "敵|を|「倒|す」。|次", "스킬을 |사용하세요", "𠮷 |a"}) {
        std::u32string text = Unicode::Decode(marked);
        std::erase(text, '|');
        const std::vector<bool> breaks = FindLineBreaks(text);
        // From the back, so that an inserted bar does not shift the places still to visit;
        // breaks[4] puts it before the 't' of "one two".
        for (size_t i = text.size(); i-- > 0;) {
            if (breaks[i]) text.insert(i, U"|");
        }
        EXPECT_EQ(Unicode::Encode(text), marked);
    }
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndFitsItsOwnMeasure) {
    const TextLayout layout("word word word\n\nword", {});
    const float twoWords = TextLayout("word word", {}).Measure(kRoomy.x).x;
    const Vec2 size = layout.Measure(twoWords + 5);
    EXPECT_NEAR(size.x, twoWords, 0.01f);

    const PlacedText placed = layout.Place(size, {1, 1});
    EXPECT_EQ(placed.lineCount, 4);
    EXPECT_FALSE(placed.overflows);
    ASSERT_EQ(placed.glyphs.size(), 16u);
    // Aligned right, the wrapped word lies under the last word of the first line.
    EXPECT_NEAR(placed.glyphs[8].origin.x, placed.glyphs[4].origin.x, 0.01f);
    EXPECT_LT(placed.glyphs[8].origin.y, placed.glyphs[4].origin.y - 40);
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWord) {
    const char* word = "Benachrichtigungen";
    const float width = TextLayout(word, {}).Measure(kRoomy.x).x;

    // Three quarters of the width needs size 40 * 0.75 = 30, above the floor of 20.
    const PlacedText shrunk = TextLayout(word, {.minScale = 0.5f}).Place({width * 0.75f, 1000}, kTopLeft);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.size, 30, 0.3f);
    EXPECT_FALSE(shrunk.overflows);

    // Fitting would take size 12; at the floor of 20 the word needs half its full width, so it
    // splits in two and counts as overflow.
    const PlacedText split = TextLayout(word, {.minScale = 0.5f}).Place({width * 0.3f, 1000}, kTopLeft);
    EXPECT_EQ(split.lineCount, 2);
    EXPECT_TRUE(split.overflows);
    EXPECT_EQ(TextLayout("ab", {}).Place({-5, 0}, kTopLeft).glyphs.size(), 2u);
}

TEST_F(TextLayoutTest, FallsBackToAFaceForEachScriptAndRegion) {
    EXPECT_FALSE(TextLayout("Việt Ёж น้ำ 한국 かな 汉字 ↑↓ <b>↑น้ำ字</b>\n", {}).LacksGlyph());
    EXPECT_TRUE(TextLayout("\U0010FFF0", {}).LacksGlyph());

    const auto drawn = [](Fonts::Region region) {
        Fonts::SetRegion(region);
        const PlacedGlyph glyph = TextLayout("直", {}).Place(kRoomy, kTopLeft).glyphs.at(0);
        // Compares shapes, since glyph ids of different faces say nothing about whether they look
        // alike.
        return DistanceField(glyph.face->Outline(glyph.id)).texels;
    };
    EXPECT_NE(drawn(Fonts::Region::China), drawn(Fonts::Region::Japan));
}

TEST_F(TextLayoutTest, ADistanceFieldMeasuresFromTheOutline) {
    const Typeface::Edge square[] = {{{0, 0}, {0, 1}}, {{0, 1}, {1, 1}}, {{1, 1}, {1, 0}}, {{1, 0}, {0, 0}}};
    const DistanceField field(square);
    const auto distanceAt = [&](int x, int y) {
        // A byte of 0 stands for -kSpread, 127.5 for the edge and 255 for kSpread.
        return (field.texels.at((y - field.bottom) * field.width + x - field.left) / 127.5f - 1) * field.kSpread;
    };
    // Distances are taken at texel centres: x = 2 lies 2.5 inside the left edge, and the corner
    // sample lies 3.5 off both ways.
    EXPECT_NEAR(distanceAt(2, 20), 2.5f, 0.05f);
    EXPECT_NEAR(distanceAt(-3, 20), -2.5f, 0.05f);
    EXPECT_NEAR(distanceAt(-4, -4), -3.5f * std::sqrt(2.f), 0.05f);
    EXPECT_EQ(distanceAt(28, 28), field.kSpread);
}

}  // namespace
}  // namespace Engine
