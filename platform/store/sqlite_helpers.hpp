#pragma once
// Small SQLite helpers shared by the store's source files (not for game code).
#include <sqlite3.h>

#include <optional>
#include <string>

namespace plat::sqlite_helpers {

// Runs SQL that returns no rows; on failure fills error.
bool Exec(sqlite3* db, const char* sql, std::string& error);

// The first column of the first row as text (none when there is no row or on failure).
std::optional<std::string> QueryText(sqlite3* db, const char* sql, std::string& error);

// Steps a statement that returns no rows, then resets it and clears its bindings.
bool StepOnce(sqlite3_stmt* statement);

// "<path>.corrupt-<n>" for the first n that no file uses yet.
std::string UnusedAsideName(const std::string& path);

// Moves path and its -wal/-shm/-journal companions to UnusedAsideName(path); a missing path
// is fine (a log left alone is moved too). A companion that cannot be moved is deleted, so it can
// never be replayed into a new file.
std::optional<std::string> MoveAside(const std::string& path, std::string& error);

bool AnyFileExists(const std::string& path); // path or its -wal companion

// A write-ahead log beside a missing or empty database: SQLite would delete it on open.
bool IsOrphanLog(const std::string& path);

// True when the last call on db failed because the system refused access (permissions, a
// read-only folder or disk, a lock held elsewhere, a full disk, an I/O error, no memory), as
// opposed to a file whose content is bad.
bool IsRefusal(sqlite3* db);

// A URI that opens path read-only without locks or log files (for folders that refuse writes).
std::string ImmutableUri(const std::string& path);

} // namespace plat::sqlite_helpers
