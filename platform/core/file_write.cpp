/*
 * Replaces a file's contents by filling a temporary beside it and renaming that over the target,
 * and sweeps up temporaries left by an interrupted run. The rename happens only after both the
 * write and the close succeeded; a failure in any of the three unlinks the temporary. The sweep
 * must not overlap a write in the same folder, since a temporary in use carries the same suffix.
 */
#include "platform/core/file_write.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace plat {
namespace {

std::filesystem::path Temporary(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += kWritingSuffix;
    return temporary;
}

// A new file at `path`, never a link nor a file that was there: what is there goes first.
int CreateNew(const std::filesystem::path& path) {
    // O_EXCL makes open fail on any existing entry, even a dangling link. One removal and one
    // retry follow; a folder at that name cannot be unlinked, so the call fails.
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = open(path.c_str(), flags, 0644);
    if (fd < 0 && errno == EEXIST && unlink(path.c_str()) == 0) fd = open(path.c_str(), flags, 0644);
    return fd;
}

// write may take fewer bytes than offered: if 6 of 10 are accepted, the loop offers the last 4.
// Empty input succeeds at once and leaves an empty file.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

bool WriteFileNew(const std::filesystem::path& file, std::string_view bytes, std::string& problem) {
    const std::filesystem::path temporary = Temporary(file);
    const int fd = CreateNew(temporary);
    if (fd < 0) {
        problem = "cannot create " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(fd, bytes);
    // Saved now because close may overwrite errno.
    const int writeError = errno;
    const bool closed = close(fd) == 0;
    if (!written || !closed) {
        problem = "cannot write " + temporary.string() + ": " + std::strerror(written ? errno : writeError);
        unlink(temporary.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        problem = "cannot rename " + temporary.string() + ": " + ec.message();
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> removed;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        const std::string name = path.filename().string();
        if (name.size() <= kWritingSuffix.size() || !name.ends_with(kWritingSuffix)) continue;
        std::error_code statusError;
        // symlink_status looks at the link itself, so a link to a folder is unlinked while a real
        // folder is skipped.
        if (std::filesystem::is_directory(std::filesystem::symlink_status(path, statusError))) continue;
        if (unlink(path.c_str()) == 0) removed.push_back(path);
    }
    return removed;
}

} // namespace plat
