#pragma once
// The leaderboard: the player's best score is submitted to the game's leaderboard and the
// player's rank shown on the result screen. Signing in is the player's choice (the result
// screen's sign-in button, the settings panel's ranking button); once a sign-in has succeeded
// ("isConnected" = 1, never set back) it is repeated at every start, so a failed one is tried
// again at the next start. The game-services platform is the scene's LocalGameServices; its
// answers arrive in later frames.
//
// The rank text: while signed in, " " and the rank, or " CALCULATING..." while none is known;
// signed out, empty, with the sign-in button shown. Every answer re-checks the scene objects it
// touches.
#include <cstdint>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"

namespace plat {
class LocalGameServices;
class Text;
} // namespace plat

class GameServices : public plat::Behaviour {
public:
    static inline GameServices* current = nullptr;
    static constexpr float kRankWait = 2; // seconds before RankManager shows the stored rank
    static inline const std::string kCalculating = " CALCULATING...";

    bool isConnected = false;
    int Rank = 0;
    plat::Ref<plat::GameObject> SignInBtn;
    plat::Ref<plat::GameObject> settingPanel;
    plat::Ref<plat::Text> worldRank; // the rank text

    void Awake() override;
    void Start() override;
    void Update() override;

    // Buttons.
    void SignInGPS();
    void OnClickRankOnSetting();
    // Called by the result screen when it opens: submit the best score and show the rank.
    void RankManager();

    // --- the leaderboard's own flow ---
    void ConnectGPS();
    void SubmitScore(std::int64_t score, const std::string& leaderBoardId);
    void RetrieveRank();
    void RetrieveInfor(const std::string& idLeaderboard);
    void GetUserRank(const std::string& idLD, const std::string& user);
    void ShowBoardOnSetting();
    void Showleaderboard();
    void GetRank();

    int rankRequests = 0; // RankManager calls, for tests

private:
    void OnGpsConnected();
    void OnGpsConnectFail();
    void OnSubmitScoreSuccess();
    void OnSubmitScoreFailed();
    plat::Routine ShowStoredRankLater();
    plat::LocalGameServices& Platform();
    std::string LeaderboardId();
    bool SignedIn();
};
