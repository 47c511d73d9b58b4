/*
 * Runs SQL for one owner over a SQLite connection of its own, on the preference file or in memory.
 * The constructors choose the path and OpenAt turns it into a connection, falling back to memory
 * when the open fails. Calls with parameters, and all queries through Rows, compile a fresh
 * statement, bind in list order, step and finalize on success and failure alike, so no statement
 * outlives its call.
 */
#include "platform/store/store_tables.hpp"

#include <sqlite3.h>

#include "platform/core/log.hpp"
#include "platform/store/preference_store.hpp"

namespace plat {
namespace {

constexpr int kBusyTimeoutMs = 100;

// SQLite numbers parameters from 1, so the first value goes to ?1. Too many values fail with
// SQLITE_RANGE; parameters left without a value read as NULL. SQLITE_TRANSIENT makes SQLite copy
// the text, so the list need not outlive the bind.
bool Bind(sqlite3_stmt* statement, std::initializer_list<StoreTables::Value> binds) {
    int index = 1;
    for (const StoreTables::Value& value : binds) {
        int rc = SQLITE_OK;
        if (const auto* i = std::get_if<std::int64_t>(&value)) rc = sqlite3_bind_int64(statement, index, *i);
        else if (const auto* d = std::get_if<double>(&value)) rc = sqlite3_bind_double(statement, index, *d);
        else if (const auto* s = std::get_if<std::string>(&value))
            rc = sqlite3_bind_text(statement, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else rc = sqlite3_bind_null(statement, index);
        if (rc != SQLITE_OK) return false;
        ++index;
    }
    return true;
}

// A blob has no alternative in Value and comes back as monostate, just like NULL.
StoreTables::Value Column(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    default: return std::monostate{};
    }
}

} // namespace

// The store must have opened the file first: its schema check treats a file that has other tables
// but no preferences table as foreign.
StoreTables::StoreTables(const PreferenceStore& store, std::string owner) : owner_(std::move(owner)) {
    if (store.IsInMemory() || store.IsReadOnly()) OpenAt(":memory:");
    else OpenAt(store.Path());
}

StoreTables::StoreTables(std::string owner) : owner_(std::move(owner)) { OpenAt(":memory:"); }

// sqlite3_close refuses while a statement is open; Run and Rows leave none.
StoreTables::~StoreTables() { sqlite3_close(db_); }

void StoreTables::OpenAt(const std::string& path) {
    inMemory_ = path == ":memory:";
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        return;
    }
    Log::Error(owner_, ": cannot open ", path, " (", db_ ? sqlite3_errmsg(db_) : "out of memory", "); its tables live in memory for this run");
    // A failed open usually still allocates a handle, which must be closed, but only after the log
    // line has read its message.
    sqlite3_close(db_);
    db_ = nullptr;
    inMemory_ = true;
    sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
}

bool StoreTables::Run(std::string_view sql, std::initializer_list<Value> binds) {
    // sqlite3_exec runs each statement in the text, while sqlite3_prepare_v2 compiles just the
    // first, so SQL with parameters must be a single statement. The copy supplies the terminating
    // zero a string_view may lack.
    if (binds.size() == 0) {
        char* message = nullptr;
        const std::string text(sql);
        if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
        Log::Error(owner_, ": ", message ? message : sqlite3_errmsg(db_));
        sqlite3_free(message);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    bool ok = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) == SQLITE_OK &&
              Bind(statement, binds) && sqlite3_step(statement) == SQLITE_DONE;
    if (!ok) Log::Error(owner_, ": ", sqlite3_errmsg(db_));
    sqlite3_finalize(statement);
    return ok;
}

std::vector<StoreTables::Row> StoreTables::Rows(std::string_view sql, std::initializer_list<Value> binds) {
    std::vector<Row> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK || !Bind(statement, binds)) {
        Log::Error(owner_, ": ", sqlite3_errmsg(db_));
        sqlite3_finalize(statement);
        return rows;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) row.push_back(Column(statement, c));
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) Log::Error(owner_, ": ", sqlite3_errmsg(db_));
    sqlite3_finalize(statement);
    return rows;
}

} // namespace plat
