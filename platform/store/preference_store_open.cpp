// Opening a preference file: checking it is ours and healthy, moving it aside when it is not.
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/core/log.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/store/sqlite_helpers.hpp"

namespace plat {
namespace {
using namespace sqlite_helpers;

constexpr int ApplicationId = 0x53544B53; // "STKS": marks the file as this game's preferences
constexpr int BusyTimeoutMs = 100;        // another process holding the file: give up quickly

const std::string CreateSchema =
    "BEGIN;"
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
    "PRAGMA application_id = " + std::to_string(ApplicationId) + ";"
    "COMMIT;";

bool HealthCheck(sqlite3* db, std::string& problem) {
    std::string error;
    auto result = QueryText(db, "PRAGMA quick_check(1)", error);
    if (!result) {
        problem = "cannot be read (" + error + ")";
        return false;
    }
    if (*result != "ok") {
        std::replace(result->begin(), result->end(), '\n', ' ');
        problem = "is damaged (" + *result + ")";
        return false;
    }
    return true;
}

// Empty means a new file; otherwise it must hold exactly our table, with our columns.
bool SchemaIsOurs(sqlite3* db, bool& empty, std::string& problem) {
    std::string error;
    const auto objects = QueryText(db,
                                   "SELECT group_concat(name, ', ') FROM sqlite_schema "
                                   "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                                   error);
    const auto columns = QueryText(db,
                                   "SELECT group_concat(name || ':' || pk, ',') FROM "
                                   "(SELECT name, pk FROM pragma_table_info('preferences') ORDER BY cid)",
                                   error);
    const auto appId = QueryText(db, "PRAGMA application_id", error);
    if (!objects || !columns || !appId) {
        problem = "cannot be read (" + error + ")";
        return false;
    }
    empty = objects->empty();
    if (empty) return true;
    if (*appId != "0" && *appId != std::to_string(ApplicationId)) {
        problem = "belongs to another program (application id " + *appId + ")";
        return false;
    }
    if (*objects != "preferences" || *columns != "key:1,kind:0,value:0") {
        problem = "holds a foreign schema (" + *objects + ")";
        return false;
    }
    return true;
}

} // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
    // In memory the map is all there is: no database behind it.
    inMemory_ = path_ == InMemory;
    if (inMemory_) return;

    std::error_code ec;
    const auto parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    std::string problem;
    if (Open(problem)) return;
    Close();
    values_.clear();
    if (AnyFileExists(path_)) {
        std::string moveError;
        if (const auto aside = MoveAside(path_, moveError)) {
            Log::Error("PreferenceStore: ", path_, " ", problem, "; moved it to ", *aside, " and started afresh");
            if (Open(problem)) return;
            Close();
            values_.clear();
        } else {
            problem += "; could not move it aside: " + moveError;
        }
    }
    Log::Error("PreferenceStore: cannot use ", path_, ": it ", problem,
               "; keeping preferences in memory, they will not be saved");
    inMemory_ = true;
}

PreferenceStore::~PreferenceStore() {
    if (rewritePending_) Save();
    Close();
}

bool PreferenceStore::Open(std::string& problem) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        problem = std::string("cannot be opened (") + (db_ ? sqlite3_errmsg(db_) : "out of memory") + ")";
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, BusyTimeoutMs);

    // Closing would fold a log file into the database: not before we know the file is ours,
    // so a file we move aside keeps exactly what it had.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool empty = false;
    if (!HealthCheck(db_, problem) || !SchemaIsOurs(db_, empty, problem)) return false;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    std::string error;
    if (readOnly_) {
        Log::Error("PreferenceStore: ", path_, " is read-only; changes will last for this run only");
    } else {
        // WAL: a commit appends to the log instead of rewriting pages; NORMAL: no fsync per commit,
        // so a crash of the game loses nothing (a power cut may lose the last commits).
        if (!Exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;", error))
            Log::Warning("PreferenceStore: ", path_, ": cannot switch to WAL (", error, ")");
        if (empty && !Exec(db_, CreateSchema.c_str(), error)) {
            problem = "cannot be written (" + error + ")";
            return false;
        }
    }
    if (empty && readOnly_) return true; // nothing to load, nowhere to write
    return LoadRows(problem) && Prepare(problem);
}

bool PreferenceStore::LoadRows(std::string& problem) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM preferences", -1, &select, nullptr) != SQLITE_OK) {
        problem = std::string("cannot be read (") + sqlite3_errmsg(db_) + ")";
        sqlite3_finalize(select);
        return false;
    }
    int skipped = 0;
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
            ++skipped;
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        problem = std::string("cannot be read (") + sqlite3_errmsg(db_) + ")";
        return false;
    }
    if (skipped > 0) Log::Warning("PreferenceStore: ", path_, ": skipped ", skipped, " unreadable entries");
    return true;
}

bool PreferenceStore::Prepare(std::string& problem) {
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
            problem = std::string("cannot be used (") + sqlite3_errmsg(db_) + ")";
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
}

} // namespace plat
