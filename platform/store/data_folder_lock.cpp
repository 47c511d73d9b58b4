/*
 * Takes the folder's lock without waiting and records the outcome as a state, with a message when
 * locking itself failed.
 */
#include "platform/store/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace plat {

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = (std::filesystem::path(folder) / FileName).string();
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock needs no write access, so an existing lock file can still be locked through a
    // read-only descriptor.
    if (fd_ < 0 && (errno == EACCES || errno == EROFS)) fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = path + ": " + std::strerror(errno);
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    // errno must be read before close, which may change it.
    if (errno == EWOULDBLOCK) state_ = State::HeldElsewhere;
    else problem_ = path + ": " + std::strerror(errno);
    close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_); // closing releases the lock
}

} // namespace plat
