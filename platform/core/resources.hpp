#pragma once
// Text resources by name, read from the resource folder.
//
// A name is a relative path without extension ("achievement", "figures/enemy"). LoadText tries
// it as given, then with ".json", ".txt" and ".xml", and takes the first regular file found.
// Names come from content too, so they may not leave the folder: absolute paths, ".."
// components, backslashes, colons and NUL characters are refused with an error line.
//
// The root is meant to be set once at start-up (or by a test), not while loading.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class Resources {
public:
    // Files bigger than this are refused: no resource of ours comes close.
    static constexpr std::uintmax_t kMaxBytes = 16u * 1024 * 1024;

    // The file's contents, or none with an error line (bad name, missing, too big, unreadable).
    static std::optional<std::string> LoadText(std::string_view name);
    // Whether LoadText would find a file for this name (an error line only for a bad name).
    static bool Exists(std::string_view name);
    // The file LoadText would read for this name, or none (an error line only for a bad name).
    static std::optional<std::string> PathOf(std::string_view name);

    // Defaults to the GAME_RESOURCES environment variable if set, else the source tree's folder.
    static void SetRoot(std::string path);
    static const std::string& Root();
};

} // namespace plat
