// Opening a preference file: checking it is ours and healthy, moving it aside when it is not,
// and reading it read-only when the system will not let us write it.
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/core/log.hpp"
#include "platform/core/utf8.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/store/sqlite_helpers.hpp"

namespace plat {
namespace {
using namespace sqlite_helpers;

constexpr int ApplicationId = 0x53544B53; // "STKS": marks the file as this game's preferences
constexpr int BusyTimeoutMs = 100;        // another process holding the file: give up quickly
constexpr size_t MaxKeysNamed = 10;       // in the log line about unreadable entries
constexpr size_t MaxKeyBytesShown = 60;

const std::string CreateSchema =
    "BEGIN;"
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
    "PRAGMA application_id = " + std::to_string(ApplicationId) + ";"
    "COMMIT;";

bool HealthCheck(sqlite3* db, std::string& problem, bool& refused) {
    std::string error;
    auto result = QueryText(db, "PRAGMA quick_check(1)", error);
    if (!result) {
        problem = "cannot be read (" + error + ")";
        refused = IsRefusal(db);
        return false;
    }
    if (*result != "ok") {
        std::replace(result->begin(), result->end(), '\n', ' ');
        problem = "is damaged (" + *result + ")";
        return false;
    }
    return true;
}

// Empty means a new file; otherwise it must hold our table with our columns (other tables
// beside it are left alone) and carry our application id or none.
bool SchemaIsOurs(sqlite3* db, bool& empty, std::string& problem, bool& refused) {
    std::string error;
    const auto objects = QueryText(db,
                                   "SELECT group_concat(name, ', ') FROM sqlite_schema "
                                   "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                                   error);
    // Our three columns, found by name; columns beside them are left alone as long as a row can
    // be written without them (not part of the key, nullable or with a default).
    const auto columns = QueryText(db,
                                   "SELECT group_concat(name || ':' || pk, ',') FROM "
                                   "(SELECT name, pk FROM pragma_table_info('preferences') "
                                   "WHERE name IN ('key', 'kind', 'value') ORDER BY name)",
                                   error);
    const auto blocking = QueryText(db,
                                    "SELECT count(*) FROM pragma_table_info('preferences') "
                                    "WHERE name NOT IN ('key', 'kind', 'value') "
                                    "AND (pk > 0 OR (\"notnull\" AND dflt_value IS NULL))",
                                    error);
    const auto appId = QueryText(db, "PRAGMA application_id", error);
    if (!objects || !columns || !blocking || !appId) {
        problem = "cannot be read (" + error + ")";
        refused = IsRefusal(db);
        return false;
    }
    empty = objects->empty();
    if (empty) return true;
    if (*appId != "0" && *appId != std::to_string(ApplicationId)) {
        problem = "belongs to another program (application id " + *appId + ")";
        return false;
    }
    if (*columns != "key:1,kind:0,value:0" || *blocking != "0") {
        problem = "holds a foreign schema (" + *objects + ")";
        return false;
    }
    return true;
}

std::string ShownKey(const std::string& key) {
    const bool cut = key.size() > MaxKeyBytesShown;
    return "\"" + EscapeInvalidUtf8(std::string_view(key).substr(0, MaxKeyBytesShown)) + (cut ? "...\"" : "\"");
}

} // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
    // In memory the map is all there is: no database behind it.
    inMemory_ = path_ == InMemory;
    if (inMemory_) return;

    std::error_code ec;
    const auto parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    MoveAsideOrphanLog();

    Problem problem;
    if (Open(Access::ReadWrite, problem)) return;
    const std::string refusal = db_ ? sqlite3_errmsg(db_) : "";
    Close();
    if (!problem.refused) {
        StartAfresh(problem);
        return;
    }
    // Nothing says the file is bad: read what can be read and leave it where it is.
    const std::string why = problem.text;
    if (Open(Access::ReadOnly, problem)) {
        Log::Warning("PreferenceStore: ", path_, " cannot be written (", refusal, "); changes will last for this run only");
        return;
    }
    Close();
    if (AnyFileExists(path_)) {
        Log::Error("PreferenceStore: cannot use ", path_, ": it ", why,
                   "; keeping preferences in memory, they will not be saved");
    } else {
        Log::Warning("PreferenceStore: cannot create ", path_, " (", refusal, "); changes will last for this run only");
    }
    inMemory_ = true;
}

PreferenceStore::~PreferenceStore() {
    if (rewritePending_) Save();
    Close();
}

void PreferenceStore::MoveAsideOrphanLog() {
    if (!IsOrphanLog(path_)) return;
    std::string error;
    if (const auto aside = MoveAside(path_, error))
        Log::Error("PreferenceStore: ", path_, "-wal was left without its database; moved it to ", *aside, "-wal");
    else
        Log::Error("PreferenceStore: ", path_, "-wal was left without its database and cannot be moved: ", error);
}

void PreferenceStore::StartAfresh(const Problem& problem) {
    std::string why = problem.text;
    if (AnyFileExists(path_)) {
        std::string moveError;
        if (const auto aside = MoveAside(path_, moveError)) {
            Log::Error("PreferenceStore: ", path_, " ", why, "; moved it to ", *aside, " and started afresh");
            Problem again;
            if (Open(Access::ReadWrite, again)) return;
            Close();
            why = again.text;
        } else {
            why += "; could not move it aside: " + moveError;
        }
    }
    Log::Error("PreferenceStore: cannot use ", path_, ": it ", why,
               "; keeping preferences in memory, they will not be saved");
    inMemory_ = true;
}

bool PreferenceStore::Open(Access access, Problem& problem) {
    problem = {};
    const bool writable = access == Access::ReadWrite;
    // Read-only: immutable, so SQLite needs no lock or log file beside it in a folder that refuses them.
    const std::string name = writable ? path_ : ImmutableUri(path_);
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX
                               : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (std::error_code ec; std::filesystem::exists(path_, ec) && !std::filesystem::is_regular_file(path_, ec)) {
        problem.text = "is not a file";
        return false;
    }
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        problem.text = std::string("cannot be opened (") + (db_ ? sqlite3_errmsg(db_) : "out of memory") + ")";
        problem.refused = IsRefusal(db_);
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, BusyTimeoutMs);

    // Closing would fold a log file into the database: not before we know the file is ours,
    // so a file we move aside keeps exactly what it had.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool empty = false;
    if (!HealthCheck(db_, problem.text, problem.refused) || !SchemaIsOurs(db_, empty, problem.text, problem.refused))
        return false;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    readOnly_ = !writable || sqlite3_db_readonly(db_, "main") == 1;
    std::string error;
    if (writable && readOnly_) {
        // The file refuses writes but reads fine; keep it where it is.
        Log::Warning("PreferenceStore: ", path_, " is read-only; changes will last for this run only");
    } else if (writable) {
        // WAL: a commit appends to the log instead of rewriting pages; NORMAL: no fsync per commit,
        // so a crash of the game loses nothing (a power cut may lose the last commits).
        if (!Exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;", error))
            Log::Warning("PreferenceStore: ", path_, ": cannot switch to WAL (", error, ")");
        if (empty && !Exec(db_, CreateSchema.c_str(), error)) {
            problem.text = "cannot be written (" + error + ")";
            problem.refused = IsRefusal(db_);
            return false;
        }
    }
    if (empty && readOnly_) return true; // nothing to load, nowhere to write
    return LoadRows(problem) && Prepare(problem);
}

bool PreferenceStore::LoadRows(Problem& problem) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM preferences", -1, &select, nullptr) != SQLITE_OK) {
        problem.text = std::string("cannot be read (") + sqlite3_errmsg(db_) + ")";
        problem.refused = IsRefusal(db_);
        sqlite3_finalize(select);
        return false;
    }
    std::vector<std::string> skipped;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        const int kind = sqlite3_column_int(select, 1);
        const int type = sqlite3_column_type(select, 2);
        const sqlite3_int64 number = sqlite3_column_int64(select, 2);
        if (kind == IntKind && type == SQLITE_INTEGER && number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max()) {
            values_[key] = static_cast<int32_t>(number);
        } else if (kind == FloatKind && (type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL)) {
            // SQLite keeps NaN as NULL.
            values_[key] = type == SQLITE_NULL ? std::nanf("") : static_cast<float>(sqlite3_column_double(select, 2));
        } else if (kind == StringKind && type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            values_[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
        } else {
            skipped.push_back(std::move(key));
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        problem.text = std::string("cannot be read (") + sqlite3_errmsg(db_) + ")";
        problem.refused = IsRefusal(db_);
        return false;
    }
    if (skipped.empty()) return true;
    std::sort(skipped.begin(), skipped.end());
    std::string named;
    for (size_t i = 0; i < skipped.size() && i < MaxKeysNamed; ++i) named += (i ? ", " : "") + ShownKey(skipped[i]);
    if (skipped.size() > MaxKeysNamed) named += " and " + std::to_string(skipped.size() - MaxKeysNamed) + " more";
    Log::Warning("PreferenceStore: ", path_, ": skipped ", skipped.size(), " unreadable entries: ", named);
    if (!readOnly_) unreadable_.insert(skipped.begin(), skipped.end());
    return true;
}

bool PreferenceStore::Prepare(Problem& problem) {
    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&upsert_, "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&delete_, "DELETE FROM preferences WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM preferences"},
    };
    for (const auto& s : statements) {
        if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr) != SQLITE_OK) {
            problem.text = std::string("cannot be used (") + sqlite3_errmsg(db_) + ")";
            return false;
        }
    }
    return true;
}

void PreferenceStore::Close() {
    for (sqlite3_stmt** statement : {&upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
    readOnly_ = false;
    values_.clear();
    unreadable_.clear();
    namedKinds_.clear();
}

} // namespace plat
