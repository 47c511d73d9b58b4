#include "platform/core/file_text.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "platform/core/file_write.hpp"

namespace plat {

FileText ReadFileText(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    // Opened without waiting (a FIFO would otherwise block until a writer comes) and then checked:
    // only a regular file is read, never a FIFO, a device or a folder.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {std::nullopt, "no such file"};
        return {std::nullopt, "cannot read the file"};
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!regular) {
        const bool folder = S_ISDIR(info.st_mode);
        ::close(fd);
        return {std::nullopt, folder ? "is a folder, not a file" : "not a regular file"};
    }
    // Read at most one byte past the cap: the size on disk may change while we read.
    std::string text(static_cast<size_t>(maxBytes) + 1, '\0');
    size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return {std::nullopt, "cannot read the file"};
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(got);
    if (text.size() > maxBytes) return {std::nullopt, "bigger than " + std::to_string(maxBytes) + " bytes"};
    return {std::move(text), ""};
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& problem) {
    return WriteFileNew(file, text, problem);
}

} // namespace plat
