#pragma once
// The game's key-value preferences, kept in one SQLite file.
//
// Every read is answered from memory (all rows are loaded at open). Every write that changes a
// value is committed at once, so a crash or kill loses nothing that was written before it.
// Writes made while a Batch lives are committed together when the outermost batch ends, in one
// transaction: a kill leaves all of them or none (an operation that changes several keys, such as
// paying and owning, holds one).
// The game always starts, and errors are logged, never thrown:
// - a damaged or foreign file is moved aside (with its log files) and a fresh store begins; so is
//   a write-ahead log left without its database, which SQLite would otherwise delete;
// - a file the system will not let us write (a read-only file or folder, a lock held elsewhere,
//   a full disk, an I/O error) is never moved aside: it is read if it can be, and changes last
//   for this run only;
// - a write that fails (the disk filled up during the run) is logged once, not once per write:
//   the values stay in memory and each Save() tries them all again, quietly, until one succeeds
//   (then it says so, and the next failure is logged again);
// - entries that cannot be read are skipped and named in the log; before the first of them would
//   be overwritten, the whole file is copied aside;
// - if no file can be opened at all, the store lives in memory.
// Single-threaded use.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class PreferenceStore {
public:
    static constexpr const char* InMemory = ":memory:";

    explicit PreferenceStore(std::string path); // a file path, or InMemory
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key written as another kind reads as the default; the first such read of a key is named
    // in a warning, and the file is copied aside before that value is replaced (as for an
    // unreadable entry).
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0.f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value); // UTF-8

    bool HasKey(const std::string& key) const;
    // Every stored key with its value, sorted by key (for state dumps and relaunch checks).
    using StoredValue = std::variant<int32_t, float, std::string>;
    std::map<std::string, StoredValue> Snapshot() const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes are already committed; this retries any that failed and checkpoints the log.
    void Save();

    // Holds the writes made while it lives (reads see them at once) and commits them in one
    // transaction when the outermost batch ends; batches nest. If that commit fails it is logged
    // and the values are written again by the next Save(), like any failed write.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& store_;
    };

    // Called after each commit has reached the file (tests stop the process there, to see what a
    // kill between two commits leaves). Empty: none.
    void SetAfterCommit(std::function<void()> hook) { afterCommit_ = std::move(hook); }

    const std::string& Path() const { return path_; }
    // True when nothing reaches a file: opened with InMemory or fallen back to memory.
    bool IsInMemory() const { return inMemory_; }
    // True when the file could only be opened read-only: changes live for this run only.
    bool IsReadOnly() const { return readOnly_; }

private:
    using Value = StoredValue;
    // The kind column on disk: the alternative's index in Value, plus one.
    enum Kind { IntKind = 1, FloatKind = 2, StringKind = 3 };

    enum class Access { ReadWrite, ReadOnly };
    struct Problem {
        std::string text;     // "is damaged (...)", "cannot be read (...)"
        bool refused = false; // the system refused access: nothing says the file is bad
    };

    bool Open(Access access, Problem& problem);
    bool LoadRows(Problem& problem);
    bool Prepare(Problem& problem);
    void Close();
    void StartAfresh(const Problem& problem);
    void MoveAsideOrphanLog();

    // Before an unreadable entry is overwritten or deleted: copies the file aside, once.
    void KeepUnreadableRows();

    template <class T> const T* Read(const std::string& key) const;
    void Write(const std::string& key, Value value);
    bool Upsert(const std::string& key, const Value& value);
    bool RewriteAll();
    void EndBatch();
    bool CommitBatch(std::string& error);
    void Committed();
    // Logs the first failure of a run of them; Save() then writes every row again.
    void WriteFailed(const std::string& what, const std::string& reason);
    bool Writable() const { return upsert_ && !readOnly_; }

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    bool inMemory_ = false;
    bool readOnly_ = false;
    bool rewritePending_ = false; // a write failed: Save() writes every row again
    bool failureLogged_ = false;  // since the last write that reached the file
    int batchDepth_ = 0;
    bool batchClears_ = false;                   // DeleteAll inside the open batch
    std::unordered_set<std::string> batchKeys_; // keys changed inside the open batch
    std::function<void()> afterCommit_;
    std::unordered_map<std::string, Value> values_;
    // Keys of rows skipped at load or read as another kind, not yet copied aside.
    mutable std::unordered_set<std::string> unreadable_;
    mutable std::unordered_set<std::string> namedKinds_; // read as another kind: named in the log once
};

// The folder for the game's saved data, `folderName` being the game's own: $GAME_DATA_DIR, else
// $XDG_DATA_HOME/<folderName>, else $HOME/.local/share/<folderName> (else ./<folderName>).
std::string DefaultDataDir(std::string_view folderName);

// The store the game code uses. Until Use() is given one, an in-memory store answers.
class PlayerPrefs {
public:
    static void Use(PreferenceStore* store); // nullptr: back to the in-memory store
    static PreferenceStore& Current();

    static int GetInt(const std::string& key, int def = 0) { return Current().GetInt(key, def); }
    static float GetFloat(const std::string& key, float def = 0.f) { return Current().GetFloat(key, def); }
    static std::string GetString(const std::string& key, const std::string& def = "") {
        return Current().GetString(key, def);
    }
    static void SetInt(const std::string& key, int value) { Current().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Current().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Current().SetString(key, value); }
    static bool HasKey(const std::string& key) { return Current().HasKey(key); }
    static void DeleteKey(const std::string& key) { Current().DeleteKey(key); }
    static void DeleteAll() { Current().DeleteAll(); }
    static void Save() { Current().Save(); }

    // A batch on the store in use (see PreferenceStore::Batch): game operations that change
    // several keys hold one, so a kill keeps all of their changes or none.
    class Batch : public PreferenceStore::Batch {
    public:
        Batch() : PreferenceStore::Batch(Current()) {}
    };
};

} // namespace plat
