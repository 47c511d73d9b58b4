/*
 * Copies text character by character, keeping printable characters whole and writing each control
 * or invalid byte as an escape that counts as one character.
 */
#include "app/readable_text.hpp"

#include "platform/core/utf8.hpp"

namespace app {

std::string Readable(std::string_view text, std::size_t maxChars) {
    static constexpr char kHex[] = "0123456789ABCDEF"; // as the state dump writes bad bytes
    std::string out;
    std::size_t chars = 0;
    for (std::size_t at = 0; at < text.size(); ++chars) {
        if (chars == maxChars) return out + "...";
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = plat::Utf8SequenceLength(text, at);
        const bool control = byte < 0x20 || byte == 0x7F ||
                             (byte == 0xC2 && length == 2 && static_cast<unsigned char>(text[at + 1]) < 0xA0); // C1
        // A C1 control is escaped byte by byte: for C2 85, this turn writes \xC2, then the lone 85
        // has length 0 and gives \x85.
        if (length == 0 || control) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
            ++at;
            continue;
        }
        out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

} // namespace app
