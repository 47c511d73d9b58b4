// Rich-text runs as the renderer draws them.
#include <gtest/gtest.h>

#include "platform/ui/text.hpp"

namespace {

using plat::Color;
using plat::TextRun;

// Differs from kRed and kYellow in red, green and blue, so a run that wrongly keeps or loses its
// colour shows up.
const Color kBase{0.1f, 0.2f, 0.3f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};

TEST(RichText, ParsesColourBoldAndSizeTags) {
    struct Case {
        const char* input;
        std::vector<TextRun> runs;
    };
    // Each run is text, colour, size and bold. Closing a tag returns to the enclosing style, so
    // "c" is red again after the inner yellow. Neighbours of one style form a single run, even
    // across a dropped tag. The last two colour digits are alpha: 80 is 128 of 255. Closing tags
    // without an opening one vanish, and tags around no text give no run.
    const Case cases[] = {
        {"plain", {{"plain", kBase, 28, false}}},
        {"<color=#FF0000>red</color> rest", {{"red", kRed, 28, false}, {" rest", kBase, 28, false}}},
        {"<color=#FF000080>x</color>", {{"x", {1, 0, 0, 128 / 255.f}, 28, false}}},
        {"<color=red>x</color>", {{"x", kRed, 28, false}}},
        {"<color=\"yellow\">x</color>", {{"x", kYellow, 28, false}}},
        {"<b>Coin</b>s", {{"Coin", kBase, 28, true}, {"s", kBase, 28, false}}},
        {"<size=40>big</size>", {{"big", kBase, 40, false}}},
        {"<b><color=yellow>A<size=10>b</size></color></b>c",
         {{"A", kYellow, 28, true}, {"b", kYellow, 10, true}, {"c", kBase, 28, false}}},
        {"<color=red>a<color=#FFFF00>b</color>c</color>",
         {{"a", kRed, 28, false}, {"b", kYellow, 28, false}, {"c", kRed, 28, false}}},
        {"<i>it</i> and <quad size=2>", {{"it and ", kBase, 28, false}}}, // other tags are dropped
        {"</b></color>stray", {{"stray", kBase, 28, false}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", kBase, 28, false}}}, // not a colour: plain text
        {"a < b, 1<2>3, <b", {{"a < b, 1<2>3, <b", kBase, 28, false}}},
        {"<b></b>", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::ParseRichText(c.input, kBase, 28, false), c.runs) << c.input;
}

TEST(RichText, BaseBoldStaysOn) {
    const auto runs = plat::ParseRichText("a</b>b", kBase, 20, true);
    // A stray closing tag cannot switch off the bold passed in, and as the style never changes,
    // both letters end up in one run.
    EXPECT_EQ(runs, (std::vector<TextRun>{{"ab", kBase, 20, true}}));
}

TEST(RichText, StripKeepsOnlyTheText) {
    // Drops the tags but keeps the spaces between them.
    EXPECT_EQ(plat::StripRichText("<b>Coin</b> <color=#ffffff>+5</color><size=12>!</size>"), "Coin +5!");
    EXPECT_EQ(plat::StripRichText("x <i>y</i>"), "x y");
}

} // namespace
