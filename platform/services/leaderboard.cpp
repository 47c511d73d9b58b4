/*
 * Keeps players and best scores in two SQL tables, answers sign-in, report and load requests from
 * them, and builds the ranked screen out of UI objects. A request does its table work during the
 * call and posts only its answer through Later, so the result is fixed before the callback runs.
 * Sign-in comes first: reports are refused until its answer has been delivered, as authenticated_
 * changes there. Ready guards sign-in, reports and loads, while Record and RankOf go straight to
 * the tables. A shared flag stops posted answers and the close button from touching a destroyed
 * object.
 */
#include "platform/services/leaderboard.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/service_settings.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/store/store_tables.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"

namespace plat {
namespace {

// An insert that leaves out number gets one from the database, which is how players are numbered.
// The key over board and user_id allows one row per player and board, and Record's ON CONFLICT
// clause depends on it.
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
// Answers may still wait in the scene's queue at this point; with the flag false, or already
// freed, they are dropped without running.
LocalGameServices::~LocalGameServices() { *alive_ = false; }

// Fills a local Config and installs it in one step at the end, replacing whatever was set before.
void LocalGameServices::Configure(const ServiceSettings& settings, const std::string& builtInId) {
    Config config;
    config.leaderboardId = builtInId;
    bool enabled = true;
    if (settings.TopLevel().has("leaderboard")) {
        const SettingsSection section = settings.Section("leaderboard");
        section.ReportUnknownKeys({"id", "enabled", "sign_in"});
        if (const std::optional<std::string> id = section.Text("id")) {
            if (id->empty()) section.BadValue("id", "the leaderboard's id");
            else config.leaderboardId = *id;
        }
        if (const std::optional<bool> on = section.Flag("enabled")) enabled = *on;
        if (const std::optional<std::string> signIn = section.Text("sign_in")) {
            if (*signIn == "fail") config.signInFails = true;
            else if (*signIn != "succeed") section.BadValue("sign_in", "\"succeed\" or \"fail\"");
        }
    }
    // An empty id can only come from builtInId here, since an empty one in the section is rejected
    // above; it turns the leaderboard off just as "enabled": false does.
    if (!enabled || config.leaderboardId.empty()) config_.reset();
    else config_ = std::move(config);
}

// The tables must not be null. The schema runs at once so that later statements find them; IF NOT
// EXISTS keeps the rows of earlier runs.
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
    if (!idleLogged_) Log::Info("leaderboard: the leaderboard is off; signing in is off");
    idleLogged_ = true;
    return false;
}

// The lambda is mutable because LoadScores moves its list out when the work runs.
template <class F> void LocalGameServices::Later(F work) {
    std::weak_ptr<bool> alive = alive_;
    scene_.mainQueue().Post([alive, work = std::move(work)]() mutable {
        if (auto flag = alive.lock(); flag && *flag) work();
    });
}

// userId_ is set during the call but authenticated_ only at delivery, so a ReportScore in between
// still fails on a first sign-in. A later failed sign-in clears authenticated_ and leaves the old
// userId_.
void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    bool ok = Ready() && !config_->signInFails;
    if (ok) {
        StoreTables& tables = Tables();
        auto rows = tables.Rows("SELECT number FROM leaderboard_players WHERE local = 1 ORDER BY number LIMIT 1");
        // The new row is read back to learn its number: an empty table gives 1 and thus
        // "player-1". If the insert fails, rows stays empty and the sign-in fails.
        if (rows.empty()) {
            tables.Run("INSERT INTO leaderboard_players (local) VALUES (1)");
            rows = tables.Rows("SELECT number FROM leaderboard_players WHERE local = 1 ORDER BY number LIMIT 1");
        }
        ok = !rows.empty();
        if (ok) userId_ = "player-" + std::to_string(StoreTables::Int(rows[0][0]));
    }
    Later([this, ok, done = std::move(done)] {
        authenticated_ = ok;
        if (done) done(ok);
    });
}

// With 120 stored, a score of 90 leaves 120 and one of 150 replaces it.
bool LocalGameServices::Record(const std::string& board, const std::string& userId, std::int64_t score) {
    return Tables().Run("INSERT INTO leaderboard_scores (board, user_id, score) VALUES (?, ?, ?)"
                        " ON CONFLICT (board, user_id) DO UPDATE SET score = max(score, excluded.score)",
                        {board, userId, score});
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done) {
    // Tested left to right, so no table is touched when the service is off or nobody is signed in.
    const bool ok = Ready() && authenticated_ && Record(board, userId_, score);
    Later([ok, done = std::move(done)] {
        if (done) done(ok);
    });
}

std::vector<LeaderboardScore> LocalGameServices::Scores(const std::string& board, const std::string& userFilter) {
    // Ranks are counted over the whole board, so a filtered row has its true place. Equal scores
    // share a rank: 90, 70, 70, 50 rank 1, 2, 2, 4. Ordering ties by user_id keeps the page stable
    // between calls.
    std::vector<StoreTables::Row> rows =
        userFilter.empty() ? Tables().Rows(std::string(kRankedScores) + " ORDER BY score DESC, user_id LIMIT " + std::to_string(kPageSize), {board})
                           : Tables().Rows(std::string(kRankedScores) + " AND user_id = ?", {board, userFilter});
    std::vector<LeaderboardScore> out;
    for (const StoreTables::Row& row : rows)
        out.push_back({StoreTables::Text(row[0]), StoreTables::Int(row[1]), static_cast<int>(StoreTables::Int(row[2]))});
    return out;
}

// userId must not be empty: Scores reads that as no filter and returns the top of the board.
int LocalGameServices::RankOf(const std::string& board, const std::string& userId) {
    const std::vector<LeaderboardScore> scores = Scores(board, userId);
    return scores.empty() ? 0 : scores.front().rank;
}

void LocalGameServices::LoadScores(const std::string& board, const std::string& userFilter,
                                   std::function<void(std::vector<LeaderboardScore>)> done) {
    // The list is taken now, so a score recorded before the delivery is not in it.
    std::vector<LeaderboardScore> scores = Ready() ? Scores(board, userFilter) : std::vector<LeaderboardScore>{};
    Later([scores = std::move(scores), done = std::move(done)]() mutable {
        if (done) done(std::move(scores));
    });
}

GameObject* LocalGameServices::leaderboardScreen() const { return screen_.get(); }

void LocalGameServices::CloseLeaderboardUI() {
    if (GameObject* screen = screen_.get()) scene_.Destroy(*screen);
    screen_ = {};
}

void LocalGameServices::ShowLeaderboardUI(const std::string& board) {
    ++leaderboardScreens_;
    Log::Info("leaderboard: the leaderboard screen of ", board, " opens");
    CloseLeaderboardUI();
    std::vector<LeaderboardScore> rows = Ready() ? Scores(board, "") : std::vector<LeaderboardScore>{};
    // Without the size test, resize would pad a short list with blank scores.
    if (rows.size() > static_cast<size_t>(kScreenRows)) rows.resize(kScreenRows);
    // Looked up after the cut to kScreenRows: a player ranked 14th is within the page of 25 but
    // not on the screen, so the row is added as an eleventh, with rank 14.
    const bool listed = std::any_of(rows.begin(), rows.end(), [this](const LeaderboardScore& s) { return s.userId == userId_; });
    if (Ready() && authenticated_ && !listed)
        for (const LeaderboardScore& own : Scores(board, userId_)) rows.push_back(own);

    using ui::Anchor;
    using ui::RectSpec;
    GameObject& canvas = ui::MakeCanvas(scene_, "LeaderboardScreen", kScreenSortingOrder);
    ui::MakeImage(scene_, &canvas, "panel", RectSpec::Stretch(), "", {0.08f, 0.1f, 0.16f, 0.97f}); // catches every tap
    Text& title = ui::MakeText(scene_, &canvas, "txtTitle", RectSpec::At(Anchor::Top, 0, -30, 900, 80), "LEADERBOARD", 52);
    title.bold = true;
    constexpr float kRowHeight = 48, kTop = -130;
    if (rows.empty()) ui::MakeText(scene_, &canvas, "txtEmpty", RectSpec::At(Anchor::Top, 0, kTop, 900, kRowHeight), "No scores yet", 34);
    // y falls from the top anchor: rows sit at -130, -178, -226, and an eleventh at -610.
    float y = kTop;
    for (const LeaderboardScore& score : rows) {
        const bool own = authenticated_ && score.userId == userId_;
        GameObject& row = ui::MakeRect(scene_, &canvas, "row", RectSpec::At(Anchor::Top, 0, y, 900, kRowHeight));
        if (own) ui::MakeImage(scene_, &row, "highlight", RectSpec::Stretch(), "", {0.25f, 0.32f, 0.5f, 1}).raycastTarget = false;
        Text& rank = ui::MakeText(scene_, &row, "txtRank", RectSpec::At(Anchor::Left, 20, 0, 120, kRowHeight), std::to_string(score.rank) + ".", 32);
        rank.alignment = Text::Alignment::MiddleLeft;
        Text& name = ui::MakeText(scene_, &row, "txtPlayer", RectSpec::At(Anchor::Left, 150, 0, 500, kRowHeight),
                                  own ? score.userId + " (you)" : score.userId, 32);
        name.alignment = Text::Alignment::MiddleLeft;
        Text& value = ui::MakeText(scene_, &row, "txtScore", RectSpec::At(Anchor::Right, -20, 0, 220, kRowHeight), std::to_string(score.value), 32);
        value.alignment = Text::Alignment::MiddleRight;
        y -= kRowHeight;
    }
    Button& close = ui::MakeButton(scene_, &canvas, "btnClose", RectSpec::At(Anchor::TopRight, -24, -24, 96, 96), "X");
    if (auto* look = close.gameObject().GetComponent<Image>()) look->color = {0.75f, 0.75f, 0.78f, 1};
    // The button belongs to the scene, and the destructor does not close the screen, so a click
    // may come after this object is gone.
    std::weak_ptr<bool> alive = alive_;
    close.onClick.AddListener([this, alive] {
        if (auto flag = alive.lock(); flag && *flag) CloseLeaderboardUI();
    });
    screen_ = canvas.ref();
}

} // namespace plat
