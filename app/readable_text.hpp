#pragma once
// Outside text (an argument, a file name, a word of the input file) as an error message shows it:
// bytes that are not printable (control characters, DEL, bytes that are not valid UTF-8) are
// written as \xNN (upper-case hex, as the state dump writes bad bytes), and a long text is cut
// after `maxChars` characters, on a character boundary, with "..." after it. Printable UTF-8
// (accented names, for instance) is kept as it is.
#include <cstddef>
#include <string>
#include <string_view>

namespace app {

inline constexpr std::size_t kEchoChars = 60;

std::string Readable(std::string_view text, std::size_t maxChars = kEchoChars);

} // namespace app
