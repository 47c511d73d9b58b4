#pragma once
// Text that must be valid UTF-8 where it goes (JSON output, log lines) but comes from outside
// (saved keys and values, files) and may not be.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// The length of the well-formed sequence that starts at text[at] (1 for ASCII), or 0 when none does.
size_t Utf8SequenceLength(std::string_view text, size_t at);

// True when text is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The text with every byte that is not part of a well-formed sequence written as "\xNN"
// (upper-case hex); valid text comes back unchanged.
std::string EscapeInvalidUtf8(std::string_view text);

// For outside text in a log line: as EscapeInvalidUtf8, and every control character as well
// ("\n", "\r", "\t", else "\xNN"; DEL too), so one text can never forge or break a line.
std::string EscapeForLog(std::string_view text);

} // namespace plat
