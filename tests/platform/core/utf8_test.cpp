/*
 * Checks the functions that keep text well formed: a UTF-8 validity test, an escaper for bytes
 * that don't decode, and a stricter escaper for log lines. Two tables pair input with exact
 * output. The first also feeds the escaped text back into the validity test, while the second
 * covers control characters, which the first leaves alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/utf8.hpp"

namespace plat {
namespace {

TEST(Utf8, InvalidBytesAreEscapedAndValidTextIsKept) {
    const struct {
        const char* name;
        std::string text;
        bool valid;
        std::string escaped;
    } cases[] = {
        {"empty", "", true, ""},
        {"ascii with controls", "Coins\n\t\x7f", true, "Coins\n\t\x7f"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"highest code point", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
        {"a stray continuation byte", "a\x80z", false, "a\\x80z"},
        {"a lead byte at the end", "name\xC3", false, "name\\xC3"},
        {"a cut three-byte sequence", "\xE2\x82!", false, "\\xE2\\x82!"},
        {"an overlong slash", "\xC0\xAF", false, "\\xC0\\xAF"},
        {"an overlong three-byte form", "\xE0\x80\xAF", false, "\\xE0\\x80\\xAF"},
        {"a surrogate", "\xED\xA0\x80", false, "\\xED\\xA0\\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, "\\xF4\\x90\\x80\\x80"},
        {"bytes never used", "\xFE\xFF", false, "\\xFE\\xFF"},
        {"a valid sequence after a bad byte", "\xFF\xC3\xA9", false, "\\xFF\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsValidUtf8(c.text), c.valid);
        EXPECT_EQ(EscapeInvalidUtf8(c.text), c.escaped);
        // Holds for the bad inputs too, because an escape is plain ASCII: the single byte 0x80
        // becomes the four characters \x80.
        EXPECT_TRUE(IsValidUtf8(EscapeInvalidUtf8(c.text)));
    }
}

} // namespace

TEST(Utf8, TextForTheLogHasEveryControlCharacterEscaped) {
    // The NUL case passes its length, 7, since a std::string built from the bare literal would end
    // at "nul".
    const struct {
        std::string text, escaped;
    } cases[] = {
        {"plain text", "plain text"},
        {"two\nlines\r", "two\\nlines\\r"},
        {"tab\there", "tab\\there"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x1b[31mred", "\\x1B[31mred"},
        {"del\x7f", "del\\x7F"},
        {"caf\xc3\xa9 \xff", "caf\xc3\xa9 \\xFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::EscapeForLog(c.text), c.escaped) << c.escaped;
}

} // namespace plat
