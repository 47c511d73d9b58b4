#pragma once
// The screen shapes the game fits, one phone-like size each, for tests that run on every class,
// then three common shapes beyond them (5:4, 20:9, 21:9), which fit like the nearest class.
// The ratio text and the class are what the game's screen-ratio fitting makes of the size; 19.5:9
// measures "2.17", which the playfield fitting files under 16:9 and the canvas fitting does not.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/process_state.hpp"

namespace testing_support {

struct ScreenClass {
    const char* name;      // "16:9"
    const char* id;        // a test name's part: "16x9"
    int width, height;     // pixels
    const char* ratioText; // as the game compares it
    int indexScreen;       // the playfield fitting's class
};

inline constexpr ScreenClass kScreenClasses[] = {
    {"4:3", "4x3", 1024, 768, "1.33", 1},       {"3:2", "3x2", 1080, 720, "1.50", 2},
    {"16:10", "16x10", 1280, 800, "1.60", 3},   {"16:9", "16x9", 1280, 720, "1.78", 4},
    {"2:1", "2x1", 1440, 720, "2.00", 5},       {"19.5:9", "19_5x9", 2340, 1080, "2.17", 4},
    {"5:4", "5x4", 1280, 1024, "1.25", 1},      {"20:9", "20x9", 2400, 1080, "2.22", 4},
    {"21:9", "21x9", 2520, 1080, "2.33", 4},
};

inline std::ostream& operator<<(std::ostream& out, const ScreenClass& c) {
    return out << c.name << " (" << c.width << " x " << c.height << ")";
}

// Names the instances of a test parameterized by ScreenClass: "EveryScreen/Suite.Test/16x9".
inline std::string ScreenClassName(const testing::TestParamInfo<ScreenClass>& info) { return info.param.id; }

// Holds the screen at a class's size for its lifetime (also through a World's reset); the
// 1280 x 720 that other tests expect after.
class ScreenOfClass : public HeldScreen {
public:
    explicit ScreenOfClass(const ScreenClass& c) : HeldScreen(c.width, c.height) {}
};

} // namespace testing_support
