#pragma once
// Thread-safe log. Lines go to standard error (and to a file once one is set); tests capture them.
// Every line is escaped with EscapeForLog (utf8.hpp) before it goes anywhere: a control character
// or a byte that is not UTF-8 in a text from outside can never start a line of its own.
#include <cstdint>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace plat {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, const std::string& text);

    template <class... Args> static void Info(const Args&... args) { Write(LogLevel::Info, Join(args...)); }
    template <class... Args> static void Warning(const Args&... args) { Write(LogLevel::Warning, Join(args...)); }
    template <class... Args> static void Error(const Args&... args) { Write(LogLevel::Error, Join(args...)); }

    // Also appends every line to this file (empty path: none). A line that would take the file past
    // maxBytes first renames it to "<path>.1", replacing the older one, so the log stays bounded.
    static constexpr std::uintmax_t DefaultMaxFileBytes = 1 << 20;
    static void SetFile(const std::string& path, std::uintmax_t maxBytes = DefaultMaxFileBytes);
    // Lines below this level are not printed to standard error (captures still see them).
    static void SetEchoLevel(LogLevel level);

    template <class... Args> static std::string Join(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
};

// Collects every log line written while it lives (nesting allowed; innermost and outer all see them).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(const std::string& fragment) const;
    size_t CountErrors() const;
    void Clear();

private:
    friend class Log;
    void Add(const LogEntry& e);
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

} // namespace plat
