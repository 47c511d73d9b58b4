// What one saved preference costs: the store's committed SQLite write, against the way simple
// key-value stores save (rewrite the whole text file and fsync it).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/store/preference_store.hpp"

namespace {

// Sets how many rows the text file rewrites on each save, while the store's timed call sets a
// single key.
constexpr int KeyCount = 300;

// Owns a fresh directory for one benchmark run. It is declared before the store that keeps a file
// in it, so the store is destroyed first and the directory is removed after.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-prefs-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer. On failure path_
        // stays empty, which is what Ok() reports.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        // With an error code, remove_all reports a failed removal there instead of throwing a
        // filesystem error out of the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    std::string File(const char* name) const { return (path_ / name).string(); }
    bool Ok() const { return !path_.empty(); }

private:
    std::filesystem::path path_;
};

void PreferenceStoreCommittedSetInt(benchmark::State& state) {
    TempFolder folder;
    if (!folder.Ok()) return state.SkipWithError("no temp folder");
    plat::PreferenceStore store(folder.File("prefs.db"));
    for (int i = 0; i < KeyCount; ++i) store.SetInt("key " + std::to_string(i), i);
    // 300 / 2 picks "key 150", which was saved above as 150, so the first timed write of 1 is a
    // change too.
    const std::string key = "key " + std::to_string(KeyCount / 2);
    int value = 0;
    for (auto _ : state) store.SetInt(key, ++value % 2); // alternates, so every write is a change
}
BENCHMARK(PreferenceStoreCommittedSetInt)->Unit(benchmark::kMicrosecond);

void TextFileRewriteWithFsync(benchmark::State& state) {
    TempFolder folder;
    if (!folder.Ok()) return state.SkipWithError("no temp folder");
    const std::string path = folder.File("prefs.txt");
    std::map<std::string, int> values;
    for (int i = 0; i < KeyCount; ++i) values["key " + std::to_string(i)] = i;
    const std::string key = "key " + std::to_string(KeyCount / 2);
    int value = 0;
    for (auto _ : state) {
        values[key] = ++value % 2;
        std::string text;
        // Building the text is timed as well, since a store of this kind pays for it on every
        // save.
        for (const auto& [k, v] : values) text += k + '=' + std::to_string(v) + '\n';
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The tests run left to right, so a failed open never reaches write or fsync. A short
        // write counts as a failure, and fsync keeps the timing from covering only a copy into the
        // system's cache.
        if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || fsync(fd) != 0) {
            if (fd >= 0) close(fd);
            return state.SkipWithError("write failed");
        }
        close(fd);
    }
}
BENCHMARK(TextFileRewriteWithFsync)->Unit(benchmark::kMicrosecond);

} // namespace
