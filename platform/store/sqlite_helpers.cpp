/*
 * Runs one-off statements on an SQLite connection and handles database files by path: finding,
 * classifying and moving them, and building a URI to open one. The statement helpers take an open
 * connection and finalize or reset what they step before returning. The file helpers use no
 * connection and treat the database and its log files as one set tied together by name.
 */
#include "platform/store/sqlite_helpers.hpp"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace plat::sqlite_helpers {
namespace fs = std::filesystem;

namespace {
// The same suffix goes on the new name, so "a.db-wal" becomes "a.db.corrupt-1-wal", where SQLite
// looks for the log of "a.db.corrupt-1".
constexpr std::array<const char*, 3> Companions = {"-wal", "-shm", "-journal"};

// Does not follow links, so a dangling symlink still counts as a file that occupies the name.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}
} // namespace

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

std::optional<std::string> QueryText(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    std::optional<std::string> result;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // A NULL value gives an empty string, which keeps it apart from "no row". The text is
        // copied by byte count, before finalize invalidates the pointer.
        result = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0))) : std::string();
    } else if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return result;
}

bool StepOnce(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

std::string UnusedAsideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string aside = path + ".corrupt-" + std::to_string(n);
        // The log name is tested too, because MoveAside may have moved a log without a database.
        if (!Exists(aside) && !Exists(aside + "-wal")) return aside;
    }
}

std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
    const std::string aside = UnusedAsideName(path);
    std::error_code ec;
    if (Exists(path)) {
        fs::rename(path, aside, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
    }
    for (const char* suffix : Companions) {
        const std::string companion = path + suffix;
        if (!Exists(companion)) continue;
        fs::rename(companion, aside + suffix, ec);
        // Removal overwrites ec, so a successful delete clears the rename's error and the loop
        // goes on.
        if (ec) fs::remove(companion, ec);
        if (ec) {
            error = companion + ": " + ec.message();
            return std::nullopt;
        }
    }
    return aside;
}

bool AnyFileExists(const std::string& path) { return Exists(path) || Exists(path + "-wal"); }

bool IsOrphanLog(const std::string& path) {
    std::error_code ec;
    // On error file_size returns the largest value, not 0, so an unreadable size never passes for
    // an empty database.
    const bool noDatabase = !Exists(path) || (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0);
    return noDatabase && Exists(path + "-wal");
}

bool IsRefusal(sqlite3* db) {
    if (!db) return false;
    // The low byte is the primary code: SQLITE_IOERR_READ is 266, and 266 & 0xFF is 10,
    // SQLITE_IOERR.
    switch (sqlite3_extended_errcode(db) & 0xFF) {
    case SQLITE_CANTOPEN: { // ENOENT: a file SQLite could not create (it retries read-only)
        const int error = sqlite3_system_errno(db);
        return error == EACCES || error == EPERM || error == EROFS || error == ENOENT;
    }
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:   // the disk, not the file: it reads again once there is room
    case SQLITE_IOERR:  // the device failed us; nothing says the content is bad
    case SQLITE_NOMEM: return true;
    default: return false;
    }
}

std::string ImmutableUri(const std::string& path) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    std::string uri = "file:";
    for (const char c : ec ? path : absolute.string()) {
        const auto byte = static_cast<unsigned char>(c);
        // strchr also matches the terminating zero, hence the separate test. Characters such as
        // '?' and '#' would end the path in a URI, so they are escaped; a space (0x20) becomes
        // "%20".
        if (std::isalnum(byte) || (c != '\0' && std::strchr("/-._~", c))) {
            uri += c;
        } else {
            uri += '%';
            uri += Hex[byte >> 4];
            uri += Hex[byte & 0xF];
        }
    }
    // SQLite reads these parameters only when the connection is opened with URI names enabled.
    return uri + "?mode=ro&immutable=1";
}

} // namespace plat::sqlite_helpers
