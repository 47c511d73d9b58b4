/*
 * Finds text resources below a root folder and reads them into strings. A name passes CheckName
 * before it touches the file system, then Find joins it to the root and tries the suffixes in
 * order. LoadText and PathOf share both steps, and Exists goes through PathOf, so the three agree
 * on which file a name means. The root is one static string that SetRoot replaces.
 */
#include "platform/core/resources.hpp"

#include "platform/core/log.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace plat {
namespace fs = std::filesystem;
namespace {

constexpr std::array<std::string_view, 4> kSuffixes = {"", ".json", ".txt", ".xml"};

std::string& RootStorage() {
    // Runs once, on the first use of the root. An environment variable that is set but empty
    // counts as unset.
    static std::string root = [] {
        const char* env = std::getenv("GAME_RESOURCES");
        return std::string(env != nullptr && *env != '\0' ? env : GAME_RESOURCE_DIR);
    }();
    return root;
}

// Why the name may not be used, or empty when it is fine.
std::string_view NameProblem(std::string_view name) {
    if (name.empty()) return "is empty";
    if (name.front() == '/') return "is an absolute path";
    if (name.find('\0') != std::string_view::npos) return "contains a NUL character";
    if (name.find('\\') != std::string_view::npos) return "contains a backslash";
    if (name.find(':') != std::string_view::npos) return "contains a colon";
    // Compares whole components, so "a..b" passes while "a/.." is caught at start = 2. With a
    // trailing slash, start equals the size and the last component is empty, which substr allows.
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return "has a '..' component";
        start = end + 1;
    }
    return {};
}

bool CheckName(std::string_view name) {
    const auto problem = NameProblem(name);
    if (problem.empty()) return true;
    // The name may hold a NUL; print only up to it.
    Log::Error("resource name '", std::string(name.substr(0, name.find('\0'))), "' refused: it ", problem);
    return false;
}

// The first existing regular file for the name, or none.
std::optional<fs::path> Find(std::string_view name) {
    const fs::path base = fs::path(Resources::Root()) / fs::path(name);
    for (auto suffix : kSuffixes) {
        fs::path candidate = base;
        // Appends to the file name without a separator and without replacing an extension: "a.b"
        // becomes "a.b.json".
        candidate += suffix;
        std::error_code error;
        // With the error_code overload a file system error counts as no match, and the next suffix
        // is tried instead of an exception leaving the function.
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> Resources::LoadText(std::string_view name) {
    if (!CheckName(name)) return std::nullopt;
    const auto path = Find(name);
    if (!path) {
        Log::Error("resource '", name, "' not found under ", Root(), " (tried .json, .txt, .xml)");
        return std::nullopt;
    }
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    if (error) {
        Log::Error("resource '", name, "': cannot read size of ", path->string(), ": ", error.message());
        return std::nullopt;
    }
    // Tested before the string is allocated, so an oversized file costs no memory.
    if (size > kMaxBytes) {
        Log::Error("resource '", name, "' is ", size, " bytes, over the ", kMaxBytes, " byte limit");
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in.is_open()) {
        Log::Error("resource '", name, "': cannot open ", path->string());
        return std::nullopt;
    }
    // Reads at most the size checked above, even if the file grows meanwhile.
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        Log::Error("resource '", name, "': cannot read ", path->string());
        return std::nullopt;
    }
    // A short read sets eof and fail but not bad, so a file that shrank is still accepted. If 100
    // bytes were measured and 80 read, the string is cut to 80 and has no NUL padding.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

bool Resources::Exists(std::string_view name) { return PathOf(name).has_value(); }

std::optional<std::string> Resources::PathOf(std::string_view name) {
    if (!CheckName(name)) return std::nullopt;
    const auto path = Find(name);
    if (!path) return std::nullopt;
    return path->string();
}

// Assigns into the same string that Root() refers to, so references taken earlier see the new
// path.
void Resources::SetRoot(std::string path) { RootStorage() = std::move(path); }

const std::string& Resources::Root() { return RootStorage(); }

} // namespace plat
