#pragma once
// One game per data folder: an exclusive advisory lock on "game.lock" in the folder, held for as
// long as this object lives. The OS releases it when the process ends, however it ends, so a
// crashed game never leaves the folder locked.
#include <string>

namespace plat {

class DataFolderLock {
public:
    static constexpr const char* FileName = "game.lock";

    enum class State {
        Held,          // this process holds the folder
        HeldElsewhere, // another process holds it: leave the folder alone
        Unavailable,   // no lock could be taken (a read-only folder, a file system without locks,
                       // a folder, link or FIFO in the lock file's place): the game does not run
    };

    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    // Why the lock is unavailable (empty otherwise).
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

} // namespace plat
