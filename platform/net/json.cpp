/*
 * Parses JSON, turning failures into a log line and an empty optional, and reads object members
 * with a fallback. The typed readers find the key through JsonMember and return the caller's
 * default when the member is missing, has another type or is out of range. Their result alone
 * cannot tell a missing member from one equal to the default.
 */
#include "platform/net/json.hpp"

#include "platform/core/log.hpp"

#include <cfloat>
#include <climits>
#include <cmath>

namespace plat {

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // e.what() already says line and column; the byte offset helps with one-line files.
        Log::Error("JSON error in ", what, " at byte ", e.byte, ": ", e.what());
    } catch (const std::exception& e) {
        Log::Error("JSON error in ", what, ": ", e.what());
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
