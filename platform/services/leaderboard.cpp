/*
 * Runs sign-in, score reporting and leaderboard queries against local store tables. Configure
 * switches the service on by setting config_; until then Ready fails and requests answer with
 * false or an empty list. Authenticate must have completed before ReportScore records anything.
 * Store work is done during the call, while callbacks are posted to the main queue by Later. The
 * tables are opened on first need unless Use has supplied them.
 */
#include "platform/services/leaderboard.hpp"

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/service_settings.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/store/store_tables.hpp"

namespace plat {
namespace {

// The pair (board, user_id) as primary key allows one score per player and board, and the upsert
// in Record relies on it. A player's number is assigned by the database when the insert leaves it
// out.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS leaderboard_players (number INTEGER PRIMARY KEY, local INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS leaderboard_scores (board TEXT NOT NULL, user_id TEXT NOT NULL, score INTEGER NOT NULL,"
    " PRIMARY KEY (board, user_id));";

// A score with its rank: 1 + the scores above it on the board.
constexpr const char* kRankedScores =
    "SELECT user_id, score, 1 + (SELECT COUNT(*) FROM leaderboard_scores o WHERE o.board = s.board AND o.score > s.score)"
    " FROM leaderboard_scores s WHERE board = ?";

} // namespace

LocalGameServices::LocalGameServices(Scene& scene) : scene_(scene) {}
// Clears the flag that Later checks, so callbacks still queued are dropped.
LocalGameServices::~LocalGameServices() { *alive_ = false; }

void LocalGameServices::Configure(const ServiceSettings& settings) {
    if (!settings.TopLevel().has("leaderboard")) return;
    const SettingsSection section = settings.Section("leaderboard");
    section.ReportUnknownKeys({"id", "sign_in"});
    const std::optional<std::string> id = section.Text("id");
    if (!id || id->empty()) {
        // Reports an id that is absent or empty. In either case the function returns before
        // config_ is touched, so the service stays as it was.
        if (!section.has("id") || (id && id->empty())) section.BadValue("id", "the leaderboard's id");
        return;
    }
    Config config;
    config.leaderboardId = *id;
    if (const std::optional<std::string> signIn = section.Text("sign_in")) {
        if (*signIn == "fail") config.signInFails = true;
        else if (*signIn != "succeed") section.BadValue("sign_in", "\"succeed\" or \"fail\"");
    }
    config_ = std::move(config);
}

// Takes ownership of the tables and creates the schema in them at once, so later queries can count
// on it.
void LocalGameServices::Use(std::unique_ptr<StoreTables> tables) {
    tables_ = std::move(tables);
    tables_->Run(kSchema);
}

StoreTables& LocalGameServices::Tables() {
    if (!tables_) Use(std::make_unique<StoreTables>(PlayerPrefs::Current(), "leaderboard"));
    return *tables_;
}

bool LocalGameServices::Ready() {
    if (config_) return true;
    // Logged once per object, however often a request arrives while the service is off.
    if (!idleLogged_) Log::Info("leaderboard: no \"leaderboard\" id in the settings; signing in is off");
    idleLogged_ = true;
    return false;
}

template <class F> void LocalGameServices::Later(F work) {
    std::weak_ptr<bool> alive = alive_;
    scene_.mainQueue().Post([alive, work = std::move(work)]() mutable {
        if (auto flag = alive.lock(); flag && *flag) work();
    });
}

// Finds the local player, or creates one on the first sign-in, so later sign-ins on the same store
// get the same id; number 1 becomes "player-1".
void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    bool ok = Ready() && !config_->signInFails;
    if (ok) {
        StoreTables& tables = Tables();
        auto rows = tables.Rows("SELECT number FROM leaderboard_players WHERE local = 1 ORDER BY number LIMIT 1");
        if (rows.empty()) {
            tables.Run("INSERT INTO leaderboard_players (local) VALUES (1)");
            // Reads the row back to learn its number; if the insert failed, the list stays empty
            // and the sign-in fails.
            rows = tables.Rows("SELECT number FROM leaderboard_players WHERE local = 1 ORDER BY number LIMIT 1");
        }
        ok = !rows.empty();
        if (ok) userId_ = "player-" + std::to_string(StoreTables::Int(rows[0][0]));
    }
    Later([this, ok, done = std::move(done)] {
        // Set only when the queue runs, so a score reported right after Authenticate in the same
        // frame is still refused.
        authenticated_ = ok;
        if (done) done(ok);
    });
}

// Keeps a player's best: with 500 stored, reporting 300 leaves 500 and reporting 700 replaces it.
bool LocalGameServices::Record(const std::string& board, const std::string& userId, std::int64_t score) {
    return Tables().Run("INSERT INTO leaderboard_scores (board, user_id, score) VALUES (?, ?, ?)"
                        " ON CONFLICT (board, user_id) DO UPDATE SET score = max(score, excluded.score)",
                        {board, userId, score});
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done) {
    // The order of the tests matters: Record, which opens and writes the store, runs only for a
    // configured service with a signed-in player.
    const bool ok = Ready() && authenticated_ && Record(board, userId_, score);
    Later([ok, done = std::move(done)] {
        if (done) done(ok);
    });
}

// An empty filter gives the first kPageSize scores, best first and ties by user id. Otherwise the
// result is that player's single row, or nothing, with the rank on the full board.
std::vector<LeaderboardScore> LocalGameServices::Scores(const std::string& board, const std::string& userFilter) {
    std::vector<StoreTables::Row> rows =
        userFilter.empty() ? Tables().Rows(std::string(kRankedScores) + " ORDER BY score DESC, user_id LIMIT " + std::to_string(kPageSize), {board})
                           : Tables().Rows(std::string(kRankedScores) + " AND user_id = ?", {board, userFilter});
    std::vector<LeaderboardScore> out;
    for (const StoreTables::Row& row : rows)
        out.push_back({StoreTables::Text(row[0]), StoreTables::Int(row[1]), static_cast<int>(StoreTables::Int(row[2]))});
    return out;
}

// Ranks start at 1, so 0 means the player has no score on this board. The id must not be empty,
// since Scores reads that as no filter.
int LocalGameServices::RankOf(const std::string& board, const std::string& userId) {
    const std::vector<LeaderboardScore> scores = Scores(board, userId);
    return scores.empty() ? 0 : scores.front().rank;
}

void LocalGameServices::LoadScores(const std::string& board, const std::string& userFilter,
                                   std::function<void(std::vector<LeaderboardScore>)> done) {
    // The scores are read now and delivered later, so one recorded in between is not in the list.
    // Signing in is not required.
    std::vector<LeaderboardScore> scores = Ready() ? Scores(board, userFilter) : std::vector<LeaderboardScore>{};
    Later([scores = std::move(scores), done = std::move(done)]() mutable {
        if (done) done(std::move(scores));
    });
}

// Draws nothing itself: it counts the request and logs it.
void LocalGameServices::ShowLeaderboardUI(const std::string& board) {
    ++leaderboardScreens_;
    Log::Info("leaderboard: the leaderboard screen of ", board, " opens");
}

} // namespace plat
