#pragma once
// What --dump-state prints at exit: one JSON object. The run loop gives "frames" and "time";
// the scene assembly adds a named section for each part of the game that has state to show
// (open forms, store values, match figures), each computed when the dump is made.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/json.hpp"

namespace app {

class StateDump {
public:
    using Section = std::function<plat::Json()>;

    // A section of this name replaces an earlier one.
    void Add(const std::string& name, Section section);
    // Every section's value under its name (keys sorted). A section that throws is logged and left out.
    plat::Json Build() const;

    // The dump as JSON text. Keys and strings that are not valid UTF-8 (a saved key or value can be
    // anything) have their bad bytes written as "\xNN", so the text is always written.
    static std::string Text(const plat::Json& dump);

private:
    std::vector<std::pair<std::string, Section>> sections_;
};

} // namespace app
