/*
 * Walks text one UTF-8 sequence at a time, to check it or to rewrite what does not fit.
 * Utf8SequenceLength judges a single position; on its 0 the validator stops, while the escaper
 * writes out one byte and goes on. EscapeForLog runs that escaper first and then treats control
 * characters in the result.
 */
#include "platform/core/utf8.hpp"

namespace plat {

// Needs at < text.size(), since the lead byte is read without a check.
size_t Utf8SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range allowed for the second byte
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // overlong
        if (lead == 0xED) high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;  // overlong
        if (lead == 0xF4) high = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    // The size test comes first, so byte(1) is not read past the end.
    if (text.size() - at < length || byte(1) < low || byte(1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if ((byte(k) & 0xC0) != 0x80) return 0;
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8SequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string EscapeInvalidUtf8(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (const size_t length = Utf8SequenceLength(text, at)) {
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        // Skips one byte only, so a good character after a broken lead survives: C3 41 becomes
        // \xC3 followed by A.
        const auto byte = static_cast<unsigned char>(text[at++]);
        out += "\\x";
        out += Hex[byte >> 4];
        out += Hex[byte & 0xF];
    }
    return out;
}

std::string EscapeForLog(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    const std::string valid = EscapeInvalidUtf8(text);
    std::string out;
    out.reserve(valid.size());
    for (char c : valid) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, as after the first step they belong to well-formed sequences.
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
            continue;
        }
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        }
    }
    return out;
}

} // namespace plat
