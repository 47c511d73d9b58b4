/*
 * Checks an address, records it and, when a program is set, launches that program with it. Open is
 * the main path: the check comes first, then the record, then Spawn. The record and the program
 * name live in one process-wide state, so UseSystemOpener and Reset affect later calls of Open
 * from anywhere.
 */
#include "platform/services/url_opener.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/core/log.hpp"
#include "platform/net/web_address.hpp"

extern char** environ;

namespace plat {
namespace {

struct OpenerState {
    std::string program; // empty: record only
    std::vector<std::string> opened;
};

OpenerState& State() {
    static OpenerState state;
    return state;
}

// A refused address in the log: cut short, control characters shown as '?'.
std::string Shown(std::string_view url) {
    constexpr size_t kShownChars = 120;
    std::string shown;
    for (char c : url.substr(0, kShownChars)) shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (url.size() > kShownChars) shown += "...";
    return "\"" + shown + "\"";
}

bool Spawn(const std::string& program, const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string programArg = program, urlArg = url;
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of setting errno.
    if (failed != 0) {
        Log::Error("url opener: could not start ", program, ": ", std::strerror(failed));
        return false;
    }
    // An ended child stays a zombie until it is waited for. The thread takes pid by copy because
    // it can outlive this call, and it retries when a signal interrupts the wait.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace

// The plat:: prefix selects the free function; without it the name would find this member and
// recurse without end.
bool UrlOpener::IsWebAddress(std::string_view url) { return plat::IsWebAddress(url); }

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("url opener: refused ", Shown(url), " (not an http or https address)");
        return false;
    }
    auto& state = State();
    // Recorded before the launch, so an address stays in the record even when the program cannot
    // start.
    state.opened.push_back(url);
    if (state.program.empty()) {
        Log::Info("url opener: ", url);
        return true;
    }
    return Spawn(state.program, url);
}

void UrlOpener::UseSystemOpener(std::string program) { State().program = std::move(program); }

void UrlOpener::Reset() {
    State().program.clear();
    State().opened.clear();
}

const std::vector<std::string>& UrlOpener::Opened() { return State().opened; }

} // namespace plat
