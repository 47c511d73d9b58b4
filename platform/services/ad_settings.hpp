#pragma once
// How the local advertising network behaves, from the "ads" section of the settings file:
//
//   "ads": {"app_key": "1a2b3c4d", "fill": true, "video_seconds": 5,
//           "video_result": "complete", "fail_code": 520}
//
// "fill": whether an interstitial loads and a rewarded video is available; "video_seconds": how
// long an advertisement plays before it ends by itself; "video_result": what a rewarded video
// does: "complete" (rewarded at its end), "skip" (closes at its end without a reward) or "fail"
// (is not shown: a show failure with "fail_code"). The app key is a secret of the game's account:
// it is never written to the log, not even when it is malformed.
#include <string>

namespace plat {

class Scene;
class SettingsSection;

enum class AdVideoResult { Complete, Skip, Fail };

struct AdSettings {
    static constexpr double kMaxVideoSeconds = 600;

    std::string appKey; // empty: none configured
    bool fill = true;
    double videoSeconds = 5;
    AdVideoResult videoResult = AdVideoResult::Complete;
    int failCode = 520;
};

// The scene's advertising settings, set by the app before the scene is built (the composition
// root hands them to the network and the app key to the game's advertising service).
struct SceneAdSettings {
    explicit SceneAdSettings(Scene& /*scene*/) {}
    AdSettings settings;
};

// The settings of `section` laid over the defaults. An unknown key or a bad value is named in one
// log line and leaves that setting at its default.
AdSettings ParseAdSettings(const SettingsSection& section);

// An app key has this form: 8 lower-case hexadecimal digits.
bool IsAppKey(const std::string& key);

} // namespace plat
