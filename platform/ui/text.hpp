#pragma once
// A text label. The string keeps its rich-text tags; the renderer draws <color>, <b> and <size>
// and drops any other tag. Labels do not catch input unless marked as a raycast target.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/graphic.hpp"

namespace plat {

class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight
    };

    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 28;
    Alignment alignment = Alignment::MiddleCenter;
    bool bold = false;
    bool richText = true;
};

// A stretch of text with one look.
struct TextRun {
    std::string text;
    Color color;
    int size = 28;
    bool bold = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits rich text into runs: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (black, white, red,
// green, blue, yellow, cyan, magenta, orange, grey/gray), <b>, <size=N> and their closing tags nest;
// any other tag is dropped. A malformed tag is kept as plain text. Adjacent runs with one look merge.
std::vector<TextRun> ParseRichText(std::string_view text, Color base, int baseSize, bool baseBold);
// The text without its tags (the same tags as ParseRichText).
std::string StripRichText(std::string_view text);

} // namespace plat
