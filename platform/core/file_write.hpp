#pragma once
// Writing whole files into the game's folders so that nothing placed there beforehand is followed
// or overwritten in place. A file is written under a temporary name, "<file>.writing", created new
// (exclusive create, no following of links: an entry left at that name is removed, never opened),
// then renamed to its own name; a rename replaces a link at that name, never what it points to.
// A reader sees the old file or the new one, never a mix. A run stopped while writing leaves the
// temporary file: RemoveStaleTemporaries clears them at the next start. Nothing here logs; safe
// to call from any thread on different files.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr std::string_view kWritingSuffix = ".writing";

// False with `problem` set (nothing is left under the temporary name then).
bool WriteFileNew(const std::filesystem::path& file, std::string_view bytes, std::string& problem);

// Removes the entries of `folder` (not of its subfolders) whose names end in kWritingSuffix:
// files or links (the link itself), never folders. Returns what it removed.
std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder);

} // namespace plat
