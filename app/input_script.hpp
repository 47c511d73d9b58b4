#pragma once
// The --input file: timed pointer events, one a line.
//   SECONDS tap X Y      a down and, one frame later, an up
//   SECONDS down X Y
//   SECONDS up X Y       X Y on the 1280 x 720 reference canvas, origin bottom-left
//   SECONDS click PATH   a tap at the centre of the element at PATH ("Canvas/FormMenu/btnPlay",
//                        "name[k]" for the k-th sibling of one name); an error when the path is
//                        missing or another element would receive the tap
// "#" starts a comment; blank lines are fine. Lines go in time order (lines of one time run in file
// order): a line earlier than the one before it is an error, as is a time that is not finite.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct InputEvent {
    enum class Kind { Tap, Down, Up, Click };
    double seconds = 0;
    Kind kind = Kind::Tap;
    float x = 0, y = 0; // reference-canvas point (tap, down, up)
    std::string path;   // click
    int line = 0;       // where it was written, for messages
};

// The events in file order; or none with `error` naming the first bad line ("line 3: ...").
std::optional<std::vector<InputEvent>> ParseInputScript(std::string_view text, std::string& error);

} // namespace app
