#pragma once
// Command-line options of the game.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Screenshot {
    std::string file;
    double atSeconds = 0;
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
    bool help = false;
};

// Parses argv; on a bad option returns none and sets `error` to a line naming it.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);
const char* Usage();

} // namespace app
