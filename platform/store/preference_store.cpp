/*
 * Keeps a map of typed values in step with the rows of a SQLite table. A setter or delete changes
 * the map first, then either runs one prepared statement or, inside a batch, notes the key for
 * EndBatch to commit. Failed commits meet in WriteFailed, which sets rewritePending_, and Save
 * then replaces the table's rows from the map. The map is therefore the truth, and the file
 * catches up with it. Without a writable database the map still changes and the file steps are
 * skipped.
 */
#include "platform/store/preference_store.hpp"

#include <sqlite3.h>

#include <cstring>
#include <iterator>

#include "platform/core/log.hpp"
#include "platform/core/utf8.hpp"
#include "platform/store/sqlite_helpers.hpp"

namespace plat {
namespace {

// The names follow the order of the alternatives in StoredValue, so index 1, a float, gives "a
// number".
const char* KindName(size_t index) {
    static constexpr const char* Names[] = {"a whole number", "a number", "a text"};
    return index < std::size(Names) ? Names[index] : "?";
}

// Floats compare by bits, so NaN equals itself and -0 differs from +0.
bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Kinds are compared first: an int 1 and a float 1 differ, so storing one over the other still
// updates the row's kind.
template <class Value> bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) return SameFloat(*f, std::get<float>(b));
    return a == b;
}

} // namespace

// Returns a pointer into the map, so callers can tell a stored 0 or empty text from a missing key;
// null means the default applies.
template <class T> const T* PreferenceStore::Read(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    if (const T* value = std::get_if<T>(&it->second)) return value;
    // insert().second is true only the first time a key is added, which keeps a read repeated
    // every frame from flooding the log.
    if (namedKinds_.insert(key).second) {
        const Value wanted{T{}};
        Log::Warning("PreferenceStore: ", path_, ": \"", EscapeForLog(key), "\" is stored as ", KindName(it->second.index()),
                     " but read as ", KindName(wanted.index()), "; the default is used");
        // Kept like an unreadable entry: the file is copied aside before the value is replaced.
        if (Writable()) unreadable_.insert(key);
    }
    return nullptr;
}

int PreferenceStore::GetInt(const std::string& key, int def) const {
    const auto* value = Read<int32_t>(key);
    return value ? *value : def;
}

float PreferenceStore::GetFloat(const std::string& key, float def) const {
    const auto* value = Read<float>(key);
    return value ? *value : def;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
    const auto* value = Read<std::string>(key);
    return value ? *value : def;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

std::map<std::string, PreferenceStore::StoredValue> PreferenceStore::Snapshot() const {
    return {values_.begin(), values_.end()};
}

void PreferenceStore::SetInt(const std::string& key, int value) { Write(key, static_cast<int32_t>(value)); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Write(key, value); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Write(key, value); }

void PreferenceStore::Write(const std::string& key, Value value) {
    // Must come before the new value reaches the file, since the copy is taken from the file as it
    // stands.
    if (unreadable_.contains(key)) KeepUnreadableRows();
    auto it = values_.find(key);
    if (it != values_.end()) {
        // An unchanged value costs no commit, and inside a batch it does not mark the key.
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        it = values_.emplace(key, std::move(value)).first;
    }
    if (!Writable()) return;
    if (batchDepth_ > 0) {
        batchKeys_.insert(key);
        return;
    }
    // Uses the map's element, because value may have been moved from by now.
    if (Upsert(key, it->second)) Committed();
    else WriteFailed("save '" + key + "' to " + path_, sqlite3_errmsg(db_));
}

void PreferenceStore::Committed() {
    if (afterCommit_) afterCommit_();
}

void PreferenceStore::WriteFailed(const std::string& what, const std::string& reason) {
    // Once a write has failed, Save() writes everything again: the ones after it add nothing to
    // say (a full disk would otherwise log every write of the run).
    if (!rewritePending_)
        Log::Error("PreferenceStore: could not ", what, ": ", reason,
                   "; changes are kept for this run and may not be saved");
    rewritePending_ = true;
}

bool PreferenceStore::Upsert(const std::string& key, const Value& value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The variant index is shifted to the kind on disk: a float has index 1 and is stored as 2,
    // FloatKind.
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()) + IntKind);
    if (const auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        // Every float fits a double exactly, so it reads back unchanged; SQLite stores NaN as
        // NULL, which LoadRows turns back into NaN.
        sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return sqlite_helpers::StepOnce(upsert_);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // A row skipped at load has no map entry, so this call would not delete it and needs no copy.
    if (unreadable_.contains(key) && values_.contains(key)) KeepUnreadableRows();
    if (values_.erase(key) == 0 || !Writable()) return;
    if (batchDepth_ > 0) {
        batchKeys_.insert(key);
        return;
    }
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite_helpers::StepOnce(delete_)) Committed();
    else WriteFailed("delete '" + key + "' from " + path_, sqlite3_errmsg(db_));
}

void PreferenceStore::DeleteAll() {
    if (!unreadable_.empty()) KeepUnreadableRows();
    if (values_.empty()) return;
    values_.clear();
    if (!Writable()) return;
    if (batchDepth_ > 0) {
        batchClears_ = true;
        // Keys noted earlier are covered by the clear. Setting a, clearing, then setting b leaves
        // only b noted, and CommitBatch clears before it writes b.
        batchKeys_.clear();
        return;
    }
    if (sqlite_helpers::StepOnce(deleteAll_)) Committed();
    else WriteFailed("clear " + path_, sqlite3_errmsg(db_));
}

PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) { ++store_.batchDepth_; }

PreferenceStore::Batch::~Batch() { store_.EndBatch(); }

void PreferenceStore::EndBatch() {
    // Only the outermost batch goes on: with two nested, the inner end takes the depth from 2 to 1
    // and returns.
    if (--batchDepth_ > 0 || (batchKeys_.empty() && !batchClears_)) return;
    std::string error;
    const bool writable = Writable();
    const bool ok = writable && CommitBatch(error);
    // Forgotten even when the commit failed, because the rewrite in Save takes everything from the
    // map.
    batchKeys_.clear();
    batchClears_ = false;
    if (ok) Committed();
    else if (writable) WriteFailed("save " + path_, error);
}

// One transaction: the keys changed in the batch take their values from the map, or go.
bool PreferenceStore::CommitBatch(std::string& error) {
    // IMMEDIATE takes the write lock at the start, so a file locked elsewhere fails here, before
    // any row is touched.
    bool ok = sqlite_helpers::Exec(db_, "BEGIN IMMEDIATE", error);
    if (ok && batchClears_) ok = sqlite_helpers::StepOnce(deleteAll_);
    for (auto key = batchKeys_.begin(); ok && key != batchKeys_.end(); ++key) {
        if (const auto it = values_.find(*key); it != values_.end()) {
            ok = Upsert(it->first, it->second);
        } else {
            // A noted key that is missing from the map was deleted during the batch.
            sqlite3_bind_text(delete_, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
            ok = sqlite_helpers::StepOnce(delete_);
        }
    }
    ok = ok && sqlite_helpers::Exec(db_, "COMMIT", error);
    if (ok) return true;
    // StepOnce gives no error text, so it is fetched here, before ROLLBACK can replace it.
    if (error.empty()) error = sqlite3_errmsg(db_);
    std::string ignored;
    // Autocommit is on when no transaction is open, as when BEGIN failed or SQLite already rolled
    // back; ROLLBACK would then be an error.
    if (!sqlite3_get_autocommit(db_)) sqlite_helpers::Exec(db_, "ROLLBACK", ignored);
    return false;
}

void PreferenceStore::Save() {
    if (!Writable()) return;
    if (rewritePending_ && RewriteAll()) {
        rewritePending_ = false;
        Log::Info("PreferenceStore: saved every change to ", path_, " again");
        Committed();
    }
    // PASSIVE moves what it can from the log into the database without waiting for other users of
    // the file.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        Log::Warning("PreferenceStore: checkpoint of ", path_, " failed: ", sqlite3_errmsg(db_));
}

// After a failed write the file may lack any number of changes: replace its rows with the map.
// A failure was logged when the first write failed, so this one is not.
bool PreferenceStore::RewriteAll() {
    // Deleting all rows also removes those that were skipped at load, which the map cannot write
    // back.
    if (!unreadable_.empty()) KeepUnreadableRows();
    std::string error;
    bool ok = sqlite_helpers::Exec(db_, "BEGIN IMMEDIATE", error);
    ok = ok && sqlite_helpers::StepOnce(deleteAll_);
    for (auto it = values_.begin(); ok && it != values_.end(); ++it) ok = Upsert(it->first, it->second);
    ok = ok && sqlite_helpers::Exec(db_, "COMMIT", error);
    if (ok) return true;
    if (!sqlite3_get_autocommit(db_)) sqlite_helpers::Exec(db_, "ROLLBACK", error);
    return false;
}

void PreferenceStore::KeepUnreadableRows() {
    const std::string copy = sqlite_helpers::UnusedAsideName(path_);
    sqlite3_stmt* vacuum = nullptr;
    // VACUUM cannot run inside a transaction, so callers reach this before their BEGIN.
    bool ok = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &vacuum, nullptr) == SQLITE_OK;
    if (ok) sqlite3_bind_text(vacuum, 1, copy.data(), static_cast<int>(copy.size()), SQLITE_STATIC);
    ok = ok && sqlite3_step(vacuum) == SQLITE_DONE;
    sqlite3_finalize(vacuum);
    if (!ok) {
        Log::Error("PreferenceStore: could not copy ", path_, " to ", copy, " before overwriting its unreadable entries: ",
                   sqlite3_errmsg(db_));
        // The keys stay marked, so the next change that would overwrite one tries the copy again;
        // the current change goes ahead regardless.
        return;
    }
    Log::Warning("PreferenceStore: copied ", path_, " to ", copy, " before overwriting its unreadable entries");
    // One copy holds the whole file, so it covers every marked key.
    unreadable_.clear();
}

} // namespace plat
