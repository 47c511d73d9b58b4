#include "platform/store/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace plat {

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = (std::filesystem::path(folder) / FileName).string();
    // No following a link and no waiting on a FIFO: only a regular file of our own is the lock.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd_ < 0 && (errno == EACCES || errno == EROFS)) fd_ = open(path.c_str(), O_RDONLY | kFlags);
    if (fd_ < 0) {
        problem_ = path + ": " + std::strerror(errno);
        return;
    }
    struct stat info {};
    if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem_ = path + ": not a regular file";
        close(fd_);
        fd_ = -1;
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) state_ = State::HeldElsewhere;
    else problem_ = path + ": " + std::strerror(errno);
    close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_); // closing releases the lock
}

} // namespace plat
