#pragma once
// JSON for goal tables and content. Content is untrusted: nothing here throws.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace plat {

using Json = nlohmann::json;

// Documents nested deeper than this (lists and objects inside each other) are refused.
inline constexpr int kMaxJsonDepth = 64;

// The parsed document, or none with one error line naming `what` (a file or resource name)
// and the line and column where the text went wrong, never the text itself. Strict JSON: no
// comments, no trailing commas; nested at most kMaxJsonDepth levels deep (checked before parsing).
std::optional<Json> ParseJson(std::string_view text, std::string_view what);

// What kind of value it is, for log lines: "a number", "a text", "true/false", "an object",
// "a list" or "null".
const char* JsonKindName(const Json& value);

// Accessors for object members. A missing key, a non-object `obj` or a value of the wrong
// type gives the default. Numbers written as text ("7") are strings here and are not
// converted: the game applies its own lenient rules where it wants them.

// The member, or nullptr.
const Json* JsonMember(const Json& obj, std::string_view key);
// Whole numbers in int range, including ones written 3.0 or 1e3; 2.5 or 1e12 give the default.
int JsonInt(const Json& obj, std::string_view key, int def);
// Any number within float range.
float JsonFloat(const Json& obj, std::string_view key, float def);
std::string JsonString(const Json& obj, std::string_view key, std::string def);
bool JsonBool(const Json& obj, std::string_view key, bool def);

} // namespace plat
