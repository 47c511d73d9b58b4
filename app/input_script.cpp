/*
 * Turns the text of an input script into a list of timed events. ParseInputScript cuts the text
 * into lines, drops comments and blanks, and checks the time order; ParseLine reads one remaining
 * line and describes a fault without its line number, which the caller puts in front. The first
 * bad line ends the parse, and the events read before it are dropped.
 */
#include "app/input_script.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/options.hpp"
#include "app/readable_text.hpp"

namespace app {
namespace {

// Carriage return is in the set, so a file with CRLF line ends parses like one with plain
// newlines. For " tap \r" first is 1 and last is 3, which gives the 3 characters "tap". The result
// is a view into `s`.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::string Quoted(std::string_view word) { return "\"" + Readable(word) + "\""; }

// A stream writes 1.5 as "1.5", where std::to_string would give "1.500000".
std::string SecondsText(double seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

// Text passes when Readable leaves it unchanged. The full size is given as the limit so that a
// long path is not cut and then taken for unprintable.
bool AllPrintable(std::string_view text) { return Readable(text, text.size()) == text; }

// A finite number written in full ("1.5", "-3", "2e1"), nothing after it.
bool ParseNumber(const std::string& word, double& out) {
    // For an empty word strtod would consume nothing, the end test below would hold, and the word
    // would pass as 0.
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // "1.5x" stops at the x, short of the end, and is refused; "1e999" overflows to infinity and
    // fails isfinite.
    return end == word.c_str() + word.size() && std::isfinite(out);
}

// Expects a trimmed line that is not empty. The returns use the comma operator: the message is
// stored in `problem`, then nullopt is returned. Words missing from the line stay empty strings
// and are caught by the tests.
std::optional<InputEvent> ParseLine(std::string_view line, std::string& problem) {
    std::istringstream words{std::string(line)};
    std::string when, kind;
    words >> when >> kind;
    InputEvent e;
    if (!ParseNumber(when, e.seconds) || e.seconds < 0 || e.seconds > kMaxRunSeconds)
        return problem = "expected a time in seconds (0 to 604800, one week) first, got " + Quoted(when), std::nullopt;
    if (kind.empty()) return problem = "expected tap, down, up or click after the time", std::nullopt;
    if (kind == "click") {
        // The path is the whole rest of the line, so object names may contain spaces. It cannot
        // contain "#", since the caller has already cut the line there.
        std::string rest;
        std::getline(words, rest);
        e.kind = InputEvent::Kind::Click;
        e.path = std::string(Trim(rest));
        if (e.path.empty()) return problem = "click needs an object path", std::nullopt;
        if (!AllPrintable(e.path)) return problem = "click path " + Quoted(e.path) + " holds a byte that is not printable", std::nullopt;
        return e;
    }
    if (kind == "tap") e.kind = InputEvent::Kind::Tap;
    else if (kind == "down") e.kind = InputEvent::Kind::Down;
    else if (kind == "up") e.kind = InputEvent::Kind::Up;
    else return problem = "unknown event " + Quoted(kind) + " (tap, down, up or click)", std::nullopt;
    // One word more than needed is read to catch leftovers: "1 tap 5 6 7" puts "7" in `extra` and
    // is refused.
    std::string xs, ys, extra;
    words >> xs >> ys >> extra;
    double x = 0, y = 0;
    if (!ParseNumber(xs, x) || !ParseNumber(ys, y)) return problem = kind + " needs two numbers X Y", std::nullopt;
    if (!extra.empty()) return problem = "unexpected " + Quoted(extra) + " after " + kind + " X Y", std::nullopt;
    // Tested while still double, because converting a value beyond float's range, such as 1e300,
    // would be undefined.
    if (std::abs(x) > 1e6 || std::abs(y) > 1e6) return problem = "point out of range", std::nullopt;
    e.x = static_cast<float>(x);
    e.y = static_cast<float>(y);
    return e;
}

} // namespace

std::optional<std::vector<InputEvent>> ParseInputScript(std::string_view text, std::string& error) {
    std::vector<InputEvent> events;
    int number = 0;
    size_t start = 0;
    // With "a\nb" the passes start at 0 and 2, then start becomes 4 and the loop ends, so a last
    // line without a newline is still read. Empty text gives an empty list, not an error.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        std::string problem;
        auto event = ParseLine(line, problem);
        if (!event) {
            error = "line " + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        event->line = number;
        // Equal times are accepted. The order matters to InputPlayer, which stops at the first
        // event that is not yet due and takes the last event's time as the script's end.
        if (!events.empty() && event->seconds < events.back().seconds) {
            error = "line " + std::to_string(number) + ": time " + SecondsText(event->seconds) + " comes before line " +
                    std::to_string(events.back().line) + "'s " + SecondsText(events.back().seconds) + " (lines go in time order)";
            return std::nullopt;
        }
        events.push_back(std::move(*event));
    }
    return events;
}

} // namespace app
