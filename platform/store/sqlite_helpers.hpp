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

// Moves path and its -wal/-shm/-journal companions to "<path>.corrupt-<n>" (first unused n).
// A companion that cannot be moved is deleted, so it can never be replayed into a new file.
std::optional<std::string> MoveAside(const std::string& path, std::string& error);

bool AnyFileExists(const std::string& path); // path or its -wal companion

} // namespace plat::sqlite_helpers
