/*
 * Reads the command line into an Options value in one pass from left to right. Options that need a
 * value take the next argument through two small lambdas, and the number parsers accept a text
 * only if all of it was used. The first bad argument ends the parse with a message and no Options.
 * Given twice, an option's later value replaces the earlier one, except that screenshots add up.
 */
#include "app/options.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "app/readable_text.hpp"

namespace app {
namespace {
// A number of seconds from 0 to a week ("inf" and "nan" are refused).
bool ParseSeconds(std::string_view text, double& out) {
    // Empty text is refused first because strtod would consume nothing and the end test below
    // would still hold, giving 0.
    if (text.empty()) return false;
    // strtod needs a terminating zero, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size() && std::isfinite(out) && out >= 0 && out <= kMaxRunSeconds;
}
// from_chars takes no leading space or plus sign, and reports a value too large for Int as an
// error, so nothing wraps. "-1" fails for an unsigned Int. With "60x" the end test returns false,
// but `out` already holds 60.
template <class Int> bool ParseInt(std::string_view text, Int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}
// "WxH", each side in 16..4096 pixels.
bool ParseSize(std::string_view text, ScreenSize& out) {
    // Splits at the first x: "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" for the
    // height, which ParseInt refuses. `out` is written only when both sides pass.
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    ScreenSize size;
    if (!ParseInt(text.substr(0, x), size.width) || !ParseInt(text.substr(x + 1), size.height)) return false;
    if (size.width < 16 || size.width > 4096 || size.height < 16 || size.height > 4096) return false;
    out = size;
    return true;
}
} // namespace

const char* Usage() {
    return "usage: stickshooter [--headless] [--seconds S] [--seed N] [--data-dir DIR] [--config FILE]\n"
           "                    [--input FILE] [--screenshot FILE[@S]]... [--dump-state] [--autoplay] [--fps N]\n"
           "                    [--size WxH]\n";
}

// Values are separate arguments: "--seed 5" works, "--seed=5" is an unknown option. Help only sets
// a flag and parsing goes on, so a bad argument after it is still an error.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves the loop's own index on, so the value is not read again as an option. The value is
        // taken whatever it looks like: in "--seed --headless" the second word becomes the seed
        // text and ParseInt refuses it.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // A file or folder name: an empty one would silently mean "not given".
        auto name = [&](std::string& out, const char* what) {
            std::string_view text;
            if (!value(text)) return false;
            if (text.empty()) {
                error = std::string(arg) + " needs " + what + ", not an empty text";
                return false;
            }
            out = text;
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--dump-state") {
            o.dumpState = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseSeconds(v, s)) return error = "--seconds takes a number of seconds, 0 to 604800 (one week)", std::nullopt;
            o.seconds = s;
        } else if (arg == "--seed") {
            unsigned s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, s)) return error = "--seed takes a whole number", std::nullopt;
            o.seed = s;
        } else if (arg == "--fps") {
            if (!value(v)) return std::nullopt;
            // Parses straight into `o`; a refused number left there does no harm, since the whole
            // value is dropped on return.
            if (!ParseInt(v, o.fps) || o.fps < 1 || o.fps > 1000) return error = "--fps takes 1..1000", std::nullopt;
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.size)) return error = "--size takes WxH, each 16..4096 pixels", std::nullopt;
        } else if (arg == "--data-dir") {
            if (!name(o.dataDir, "a folder name")) return std::nullopt;
        } else if (arg == "--config") {
            if (!name(o.configFile, "a file name")) return std::nullopt;
        } else if (arg == "--input") {
            if (!name(o.inputFile, "a file name")) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(v)) return std::nullopt;
            Screenshot shot{std::string(v), 0};
            if (const auto at = v.rfind('@'); at != std::string_view::npos) {
                shot.file = v.substr(0, at);
                if (!ParseSeconds(v.substr(at + 1), shot.atSeconds))
                    return error = "--screenshot FILE@S: S must be a number of seconds, 0 to 604800 (one week)", std::nullopt;
            }
            // Tested after the split, so that "@5", which leaves no file name, is caught as well.
            if (shot.file.empty()) return error = "--screenshot needs a file name", std::nullopt;
            o.screenshots.push_back(shot);
        } else {
            error = "unknown option \"" + Readable(arg) + "\"";
            return std::nullopt;
        }
    }
    return o;
}

} // namespace app
