#pragma once
// A local game-services layer: a local player and leaderboards whose scores (a best score per
// player and board) live in a table of the preference file; a player's rank is computed from
// them (1 + the number of better scores on the board). One per scene
// (scene.Extension<LocalGameServices>()).
//
// Rules it keeps (each has a test):
// - On the game's built-in leaderboard id unless the settings file's "leaderboard" section names
//   another ("id") or turns it off ("enabled": false); a bad value keeps the built-in one. Idle
//   when turned off or never configured (one log line on the first use): sign-in fails, nothing
//   is reported or loaded.
// - Sign-in creates the local player on first use and opens it afterwards; "sign_in": "fail"
//   in the section makes every sign-in fail (as when the platform cannot be reached).
// - Every answer (sign-in, report, scores) reaches its callback in a later frame, through the
//   scene's main-thread queue, as the platform's callbacks do.
// - A report keeps the better of the stored and the new score.
// - The leaderboard screen is drawn on its own canvas above the game (below the advertisement
//   card): the board's best players and their scores, ranked, the signed-in player's own row when
//   it is not among them, and a close button; a second opening replaces the first.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/handle.hpp"

namespace plat {

class GameObject;
class Scene;
class ServiceSettings;
class StoreTables;

struct LeaderboardScore {
    std::string userId;
    std::int64_t value = 0;
    int rank = 0; // 1 is the best
};

class LocalGameServices {
public:
    struct Config {
        std::string leaderboardId;
        bool signInFails = false;
    };
    // The page of LoadScores without a user filter.
    static constexpr int kPageSize = 25;

    explicit LocalGameServices(Scene& scene);
    ~LocalGameServices();

    // The rows the leaderboard screen lists (the player's own row comes after them when it is lower).
    static constexpr int kScreenRows = 10;
    static constexpr int kScreenSortingOrder = 29000; // below the advertisement card

    // The built-in id, then the "leaderboard" section: "id" (the leaderboard's id), "enabled"
    // (false turns the leaderboard off) and "sign_in" ("succeed" or "fail").
    void Configure(const ServiceSettings& settings, const std::string& builtInId);
    void Configure(std::optional<Config> config) { config_ = std::move(config); }
    const std::optional<Config>& config() const { return config_; }
    // The tables to use; the preference store's file when none are given before the first use.
    void Use(std::unique_ptr<StoreTables> tables);

    void Authenticate(std::function<void(bool)> done);
    bool authenticated() const { return authenticated_; }
    const std::string& userId() const { return userId_; } // "" until signed in

    // Reports the signed-in player's score.
    void ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done);
    // The board's scores with their ranks: those of `userFilter` when it is given, else the best
    // kPageSize.
    void LoadScores(const std::string& board, const std::string& userFilter, std::function<void(std::vector<LeaderboardScore>)> done);
    // The platform's leaderboard screen of `board` ("LeaderboardScreen"; its close button is
    // "LeaderboardScreen/btnClose").
    void ShowLeaderboardUI(const std::string& board);
    void CloseLeaderboardUI();
    int leaderboardScreens() const { return leaderboardScreens_; }
    GameObject* leaderboardScreen() const;

    // A score on a board for any player, as the platform keeps it (the report's rule).
    bool Record(const std::string& board, const std::string& userId, std::int64_t score);
    // The rank of `userId` on the board (0: no score).
    int RankOf(const std::string& board, const std::string& userId);

private:
    bool Ready();
    StoreTables& Tables();
    std::vector<LeaderboardScore> Scores(const std::string& board, const std::string& userFilter);
    template <class F> void Later(F work);

    Scene& scene_;
    std::optional<Config> config_;
    bool idleLogged_ = false;
    std::unique_ptr<StoreTables> tables_;
    bool authenticated_ = false;
    std::string userId_;
    int leaderboardScreens_ = 0;
    Ref<GameObject> screen_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace plat
