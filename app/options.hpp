#pragma once
// Command-line options of the game.
#include <optional>
#include <string>
#include <vector>

namespace app {

// The longest run the options and an input file can ask for: one week of game time. Times beyond
// it (1e300) are refused, so a run always ends.
inline constexpr double kMaxRunSeconds = 7 * 24 * 3600;

struct Screenshot {
    std::string file;
    double atSeconds = 0;
};

// The screen in pixels: the headless canvas, or the window's size when it opens.
struct ScreenSize {
    int width = 1280;
    int height = 720;
};

struct Options {
    bool headless = false;
    std::optional<double> seconds; // stop after this much game time
    std::optional<unsigned> seed;
    std::string dataDir;
    std::string configFile;
    std::string inputFile;
    std::vector<Screenshot> screenshots;
    bool dumpState = false;
    bool autoplay = false;
    int fps = 60;
    ScreenSize size;
    bool help = false;
};

// Parses argv; on a bad option returns none and sets `error` to a line naming it.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);
const char* Usage();

} // namespace app
