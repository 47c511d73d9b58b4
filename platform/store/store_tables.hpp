#pragma once
// Tables of the outside services (pending reminders, the local leaderboard) kept in the
// preference file beside the preferences, through a connection of their own. When the store
// keeps nothing on disk (in memory, or a file it may only read), the tables live in memory for
// the run, so a file that is not ours is never written.
//
// Failure policy: a statement that fails is logged with the owner's name and gives false or no
// rows; nothing throws. Main thread only.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace plat {

class PreferenceStore;

class StoreTables {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>; // monostate: NULL
    using Row = std::vector<Value>;

    // `owner` names the service in log lines ("reminders").
    StoreTables(const PreferenceStore& store, std::string owner);
    // Tables in memory only (tests, and stores without a file).
    explicit StoreTables(std::string owner);
    ~StoreTables();
    StoreTables(const StoreTables&) = delete;
    StoreTables& operator=(const StoreTables&) = delete;

    // One statement (or several without parameters when `binds` is empty); false after a log line.
    bool Run(std::string_view sql, std::initializer_list<Value> binds = {});
    // The rows of one query.
    std::vector<Row> Rows(std::string_view sql, std::initializer_list<Value> binds = {});

    bool inMemory() const { return inMemory_; }

    static std::int64_t Int(const Value& v) { return std::holds_alternative<std::int64_t>(v) ? std::get<std::int64_t>(v) : 0; }
    static std::string Text(const Value& v) { return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : ""; }

private:
    void OpenAt(const std::string& path);

    std::string owner_;
    sqlite3* db_ = nullptr;
    bool inMemory_ = true;
};

} // namespace plat
