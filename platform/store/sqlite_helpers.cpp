#include "platform/store/sqlite_helpers.hpp"

#include <array>
#include <filesystem>

namespace plat::sqlite_helpers {
namespace fs = std::filesystem;

namespace {
constexpr std::array<const char*, 3> Companions = {"-wal", "-shm", "-journal"};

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

std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".corrupt-" + std::to_string(n);
        if (!Exists(aside)) break;
    }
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
        if (ec) fs::remove(companion, ec);
        if (ec) {
            error = companion + ": " + ec.message();
            return std::nullopt;
        }
    }
    return aside;
}

bool AnyFileExists(const std::string& path) { return Exists(path) || Exists(path + "-wal"); }

} // namespace plat::sqlite_helpers
