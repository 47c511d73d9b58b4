#include "platform/core/log.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/utf8.hpp"

namespace plat {
namespace {
struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    std::ofstream file;
    std::string filePath;
    std::uintmax_t fileBytes = 0, maxFileBytes = Log::DefaultMaxFileBytes;
    LogLevel echoLevel = LogLevel::Info;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
void OpenFile(LogState& s, std::ios::openmode mode) {
    // A link placed at the log's name is not written through: the log starts afresh in its place.
    std::error_code linkError;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(s.filePath, linkError)))
        std::filesystem::remove(s.filePath, linkError);
    // Only a regular file (or none yet): opening a FIFO to write would wait for a reader forever.
    std::error_code ec;
    const auto status = std::filesystem::status(s.filePath, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        std::fprintf(stderr, "[warning] %s is not a regular file; log lines go to standard error only\n",
                     EscapeForLog(s.filePath).c_str());
        return;
    }
    s.file.open(s.filePath, mode | std::ios::binary);
    const std::uintmax_t size = std::filesystem::file_size(s.filePath, ec);
    s.fileBytes = ec ? 0 : size;
}

void MakeRoomFor(LogState& s, size_t lineBytes) {
    // With a limit of 100 and 90 bytes written, a 10-byte line fits and an 11-byte line rotates.
    // An empty file takes a line of any length, since rotating would gain nothing.
    if (s.fileBytes == 0 || s.fileBytes + lineBytes <= s.maxFileBytes) return;
    s.file.close();
    std::error_code ec;
    std::filesystem::rename(s.filePath, s.filePath + ".1", ec);
    OpenFile(s, ec ? std::ios::trunc : std::ios::app); // cannot keep the old lines: still stay bounded
}

} // namespace

void Log::Write(LogLevel level, const std::string& raw) {
    // Outside texts (addresses, ids, keys, file names) reach lines through many callers: the line
    // is escaped here, once, so none of them can forge or break a line. Escaping is idempotent, so
    // a caller that escaped a text already sees it unchanged.
    const std::string text = EscapeForLog(raw);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (auto* c : s.captures) c->Add({level, text});
    if (level >= s.echoLevel) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    if (s.file.is_open()) {
        const std::string line = std::string("[") + LevelName(level) + "] " + text + '\n';
        MakeRoomFor(s, line.size());
        s.file << line;
        s.file.flush();
        s.fileBytes += line.size();
    }
}

void Log::SetFile(const std::string& path, std::uintmax_t maxBytes) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    s.filePath = path;
    s.maxFileBytes = maxBytes;
    if (!path.empty()) OpenFile(s, std::ios::app);
}

void Log::SetEchoLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echoLevel = level;
}

LogCapture::LogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Write holds this same lock while it calls the captures, so once the removal is done no
    // thread can still be adding to this one.
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

void LogCapture::Add(const LogEntry& e) {
    std::lock_guard lock(mutex_);
    entries_.push_back(e);
}

// Returns a copy, so the caller can walk it while other threads keep logging.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

size_t LogCapture::CountErrors() const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const LogEntry& e) { return e.level == LogLevel::Error; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace plat
