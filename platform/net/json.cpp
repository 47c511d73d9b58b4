#include "platform/net/json.hpp"

#include "platform/core/log.hpp"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

namespace plat {

namespace {

// The line and column (both from 1) of the byte at 1-based offset `byte`, as an editor shows them.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t byte) {
    const size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    size_t line = 1, lineStart = 0;
    for (size_t at = 0; at < end; ++at) {
        if (text[at] == '\n') {
            ++line;
            lineStart = at + 1;
        }
    }
    return {line, end - lineStart + 1};
}

// The parser's message without its "last read" part (the text it read, which may be a secret) and
// without its own position prefix: "syntax error while parsing value - invalid literal".
std::string ReasonWithoutText(const std::string& message) {
    std::string reason = message;
    if (const size_t cut = reason.find("; last read"); cut != std::string::npos) reason.resize(cut);
    if (const size_t colon = reason.find(": "); colon != std::string::npos && reason.find("parse error") != std::string::npos)
        reason.erase(0, colon + 2);
    return reason;
}

// Where the document first nests deeper than the limit (1-based byte), or 0. Brackets inside
// texts do not count; the scan is a loop, so any depth is safe to measure.
size_t FirstTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false, escaped = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return at + 1;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}

} // namespace

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
    // Copying, writing or comparing a document recurses once a level: a deep one is refused here,
    // before anything walks it.
    if (const size_t byte = FirstTooDeep(text)) {
        const auto [line, column] = LineAndColumn(text, byte);
        Log::Error("JSON error in ", what, " at line ", line, ", column ", column, " (byte ", byte, "): nested more than ",
                   kMaxJsonDepth, " levels deep");
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // Line and column, never the text read: a settings file's secrets must not reach the log.
        const auto [line, column] = LineAndColumn(text, e.byte);
        Log::Error("JSON error in ", what, " at line ", line, ", column ", column, " (byte ", e.byte,
                   "): ", ReasonWithoutText(e.what()));
    } catch (const Json::out_of_range&) {
        Log::Error("JSON error in ", what, ": a number out of range");
    } catch (const std::exception&) {
        Log::Error("JSON error in ", what, ": the document does not parse");
    }
    return std::nullopt;
}

const char* JsonKindName(const Json& value) {
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a text";
    if (value.is_boolean()) return "true/false";
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list";
    return "null";
}

// The pointer leads into obj, so it must not outlive it. A member holding null is still found and
// gives a non-null pointer.
const Json* JsonMember(const Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

int JsonInt(const Json& obj, std::string_view key, int def) {
    const Json* member = JsonMember(obj, key);
    if (member == nullptr) return def;
    if (member->is_number_integer()) {  // signed and unsigned storage alike
        // Read as unsigned first: as int64_t, 18446744073709551615 would become -1 and pass the
        // range check.
        if (member->is_number_unsigned()) {
            const auto value = member->get<uint64_t>();
            return value <= static_cast<uint64_t>(INT_MAX) ? static_cast<int>(value) : def;
        }
        const auto value = member->get<int64_t>();
        return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : def;
    }
    if (member->is_number_float()) {
        const auto value = member->get<double>();
        const bool whole = std::trunc(value) == value;  // false for NaN
        // Whole floats count as integers: 1e3 gives 1000, while 2.5 gives def. Infinity passes the
        // whole test but fails the range.
        return whole && value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : def;
    }
    return def;
}

// Integers are accepted too, so 3 reads as 3.0; 1e39 is beyond float and gives def.
float JsonFloat(const Json& obj, std::string_view key, float def) {
    const Json* member = JsonMember(obj, key);
    if (member == nullptr || !member->is_number()) return def;
    const auto value = member->get<double>();
    // Converting a double beyond float's range is undefined; NaN can only come from code.
    return std::abs(value) <= FLT_MAX ? static_cast<float>(value) : def;
}

// Nothing is converted: the number 5 gives def, not "5".
std::string JsonString(const Json& obj, std::string_view key, std::string def) {
    const Json* member = JsonMember(obj, key);
    return member != nullptr && member->is_string() ? member->get<std::string>() : def;
}

// Only true and false count; 0, 1 and "true" give def.
bool JsonBool(const Json& obj, std::string_view key, bool def) {
    const Json* member = JsonMember(obj, key);
    return member != nullptr && member->is_boolean() ? member->get<bool>() : def;
}

} // namespace plat
