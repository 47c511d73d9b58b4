#pragma once
// A small test figure and a journal of what its animation handlers saw.
#include <string>
#include <vector>

#include "platform/anim/figure_catalogue.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/core/time.hpp"

namespace figure_test {

// An arm with a hand; a hat slot that skins dress differently.
//   "loop"  1.0 s, event "tick" at 0.25, turns the arm 0 -> 90 degrees
//   "shot"  0.4 s, event "attack_1" at 0.1, shows "glove" in the hand at 0.2
//   "idle"  0.5 s, no keys but the arm's scale
//   "long"  2.0 s, event "late" at 1.5
inline constexpr const char* kFigureJson = R"({
  "bones": [
    {"name": "root", "stick": false},
    {"name": "arm", "parent": "root", "x": 0, "y": 0, "length": 10},
    {"name": "hand", "parent": "arm", "x": 10, "length": 2}
  ],
  "slots": [
    {"name": "hand", "bone": "hand", "attachment": "fist"},
    {"name": "hat", "bone": "root"}
  ],
  "attachments": {
    "fist": {"kind": "circle", "radius": 1, "color": "#ff0000"},
    "glove": {"kind": "circle", "radius": 2, "color": "#00ff00"},
    "cap": {"kind": "rect", "size": [4, 2], "offset": [0, 12], "color": "#0000ff"},
    "cap_red": {"kind": "rect", "size": [4, 2], "offset": [0, 12], "color": "#ff0000"}
  },
  "skins": {
    "default": {"hand": ["fist", "glove"], "hat": ["cap"]},
    "red": {"hat": {"cap": "cap_red"}}
  },
  "animations": {
    "loop": {"duration": 1.0, "events": [{"name": "tick", "time": 0.25}],
             "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    "shot": {"duration": 0.4, "events": [{"name": "attack_1", "time": 0.1}],
             "attachments": {"hand": [{"time": 0.2, "name": "glove"}]}},
    "idle": {"duration": 0.5, "bones": {"hand": {"scale": [{"time": 0, "x": 1, "y": 1}]}}},
    "long": {"duration": 2.0, "events": [{"name": "late", "time": 1.5}]}
  }
})";

inline void RegisterTestFigure() { plat::FigureCatalogue::Register("test", kFigureJson); }

// Lines such as "start shot", "complete shot", "event shot attack_1", each with the scene time
// (in whole 10 ms steps) at which it happened.
struct Journal {
    struct Line {
        std::string text;
        long step;
    };
    std::vector<Line> lines;

    void Attach(plat::AnimationState& state) {
        state.Start += [this](plat::TrackEntry& e) { Add("start " + e.animationName); };
        state.Complete += [this](plat::TrackEntry& e) { Add("complete " + e.animationName); };
        state.Event += [this](plat::TrackEntry& e, const plat::AnimationEvent& ev) {
            Add("event " + e.animationName + " " + ev.name);
        };
    }
    void Add(std::string text) { lines.push_back({std::move(text), Step()}); }
    static long Step() { return static_cast<long>(plat::Time::NowMicros() / 10000); }

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(l.text);
        return out;
    }
    // Steps at which `text` happened.
    std::vector<long> StepsOf(const std::string& text) const {
        std::vector<long> out;
        for (const auto& l : lines)
            if (l.text == text) out.push_back(l.step);
        return out;
    }
    int Count(const std::string& text) const { return static_cast<int>(StepsOf(text).size()); }
};

} // namespace figure_test
