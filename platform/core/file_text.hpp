#pragma once
// Whole small files of outside data (settings, cached documents): read with a size cap, written
// so that a crash never leaves half a file behind. Nothing here logs or throws; the caller names
// the file in its own words.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace plat {

struct FileText {
    std::optional<std::string> text; // none when the file could not be read
    std::string problem;             // why not, in a few words ("no such file", "bigger than 65536 bytes")
};

// Reads only a regular file (or a link to one): refuses folders, FIFOs and devices ("not a
// regular file") without waiting on them, missing or unreadable files and files longer than maxBytes.
FileText ReadFileText(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Writes to "<file>.writing", created new, and renames it over `file` (file_write.hpp), so a
// reader sees the old or the new text, never a mix. False with `problem` set when it could not.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& problem);

} // namespace plat
