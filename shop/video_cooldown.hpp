#pragma once
// The cool-down of a free-coins video button, shared by every screen that counts one down. Its
// end moment lives in the store as date-time text under the screen's key ("" when none), taken
// from the trusted clock, so it survives restarts; the screen reloads it when it opens and when
// the application is paused, and counts it down by frame time while it is shown.
//
// While the count-down runs the badge shows "MM:SS" (whole minutes and seconds of what is left,
// each modulo 60), or "0:MM:SS" where the screen asks for an hours field (always 0); at 0 the
// badge hides and the key is cleared. A stored text that does not parse
// counts as no cool-down and clears the key.
#include <string>

#include "platform/core/handle.hpp"

namespace plat {
class GameObject;
class Text;
} // namespace plat

class VideoCooldown {
public:
    explicit VideoCooldown(std::string key) : key_(std::move(key)) {}

    plat::Ref<plat::GameObject> badge; // shown while the count-down runs
    plat::Ref<plat::Text> label;       // "MM:SS"
    bool zeroHours = false;            // the label reads "0:MM:SS"
    float countdown = 0;               // seconds left
    int minutes = 0, seconds = 0;      // last shown

    const std::string& key() const { return key_; }
    // Reloads the count-down from the stored end (whole seconds, the fraction dropped).
    void Init();
    // Starts a count-down of `secondsFromNow` and stores its end.
    void Start(int secondsFromNow);
    // One frame of `dt` seconds while the screen is shown.
    void Tick(float dt);
    // Whether the badge shows (no video may be asked for meanwhile).
    bool Showing() const;
    // Asks the service hub for the free-coins video `rewardId` unless the badge shows.
    void AskForVideo(int rewardId) const;
    // The badge's text of a count-down of `seconds` left.
    static std::string Format(float seconds);
    // The same with an hours field fixed at 0: "0:MM:SS".
    static std::string FormatZeroHours(float seconds);

private:
    std::string key_;
};
