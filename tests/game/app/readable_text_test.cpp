#include <gtest/gtest.h>

#include "app/readable_text.hpp"

namespace {

TEST(ReadableText, EscapesWhatATerminalWouldNotShowAsText) {
    const struct {
        std::string text;
        const char* shown;
    } cases[] = {
        {"plain words/and-paths.txt", "plain words/and-paths.txt"},
        {"tab\there", "tab\\x09here"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"bell\a del\x7f", "bell\\x07 del\\x7F"},
        {"\x1b[31mred", "\\x1B[31mred"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82"}, // UTF-8 kept
        {"lone \xff" " byte", "lone \\xFF byte"},
        {"cut \xe2\x82", "cut \\xE2\\x82"},                 // a sequence that ends early
        {"over\xc0\xaflong", "over\\xC0\\xAFlong"},         // an overlong '/'
        {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
        {"c1 \xc2\x9b", "c1 \\xC2\\x9B"},                   // a C1 control character
    };
    for (const auto& c : cases) EXPECT_EQ(app::Readable(c.text), c.shown) << c.shown;
}

TEST(ReadableText, ALongTextIsCutOnACharacterBoundary) {
    EXPECT_EQ(app::Readable(std::string(60, 'a')), std::string(60, 'a'));
    EXPECT_EQ(app::Readable(std::string(61, 'a')), std::string(60, 'a') + "...");
    EXPECT_EQ(app::Readable("abcdef", 3), "abc...");
    // Characters are counted, not bytes: three two-byte letters fit in three.
    EXPECT_EQ(app::Readable("\xc3\xa9\xc3\xa9\xc3\xa9", 3), "\xc3\xa9\xc3\xa9\xc3\xa9");
    EXPECT_EQ(app::Readable("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 3), "\xc3\xa9\xc3\xa9\xc3\xa9...");
    // An escaped byte counts as one character.
    EXPECT_EQ(app::Readable("\x01\x02\x03\x04", 2), "\\x01\\x02...");
    EXPECT_EQ(app::Readable(""), "");
}

} // namespace
