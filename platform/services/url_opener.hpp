#pragma once
// Opening a web page (the like page, a store page, a promoted game): the one way the game sends
// the player to an address.
//   - Only web addresses open: "http://" or "https://" (either case) with a host, and no space or
//     control character anywhere. Anything else is logged and refused.
//   - Recording (the start, headless runs and tests): an accepted address is only kept in the record.
//   - The system opener (the app in a window): the program (xdg-open) is started directly with the
//     address as its one argument, never through a shell, its standard input and output on
//     /dev/null; it is not waited for (a helper thread reaps it). It is kept in the record too.
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class UrlOpener {
public:
    // Whether Open would accept this address.
    static bool IsWebAddress(std::string_view url);

    // Opens (or records) a web address; false when it was refused or the opener could not start.
    static bool Open(const std::string& url);

    // From now on accepted addresses start this program as well as being recorded.
    static void UseSystemOpener(std::string program = "xdg-open");
    // Back to recording only, with an empty record.
    static void Reset();

    // Every accepted address, oldest first.
    static const std::vector<std::string>& Opened();
};

} // namespace plat
