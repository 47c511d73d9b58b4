/*
 * Turns one settings section into a complete AdSettings value. The result starts from the struct's
 * defaults, and a setting is overwritten only when its reader yields an acceptable value, so one
 * bad entry does not disturb the others.
 */
#include "platform/services/ad_settings.hpp"

#include <algorithm>
#include <climits>

#include "platform/services/service_settings.hpp"

namespace plat {

// Exactly eight characters from 0-9 and a-f: "1a2b3c4d" passes, while "1A2B3C4D", a seven-digit
// key and an empty text do not.
bool IsAppKey(const std::string& key) {
    return key.size() == 8 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

AdSettings ParseAdSettings(const SettingsSection& section) {
    AdSettings out;
    // The key's warning names only its kind, never its text: a malformed key may be a real one mistyped.
    if (const auto key = section.Text("app_key")) {
        if (IsAppKey(*key)) out.appKey = *key;
        else section.BadValue("app_key", "8 lower-case hexadecimal digits");
    }
    if (const auto fill = section.Flag("fill")) out.fill = *fill;
    if (const auto seconds = section.Number("video_seconds", 0, AdSettings::kMaxVideoSeconds)) out.videoSeconds = *seconds;
    if (const auto result = section.Text("video_result")) {
        if (*result == "complete") out.videoResult = AdVideoResult::Complete;
        else if (*result == "skip") out.videoResult = AdVideoResult::Skip;
        else if (*result == "fail") out.videoResult = AdVideoResult::Fail;
        else section.BadValue("video_result", "\"complete\", \"skip\" or \"fail\"");
    }
    if (const auto code = section.Int("fail_code", INT_MIN, INT_MAX)) out.failCode = *code;
    // This list must name each key read above; a new setting missing here would be reported as
    // unknown.
    section.ReportUnknownKeys({"app_key", "fill", "video_seconds", "video_result", "fail_code"});
    return out;
}

} // namespace plat
