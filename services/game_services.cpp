/*
 * Signs the player in to the game service, reports the stored high score and shows the player's
 * rank. ConnectGPS leads to OnGpsConnected, which submits the score; a successful submit asks for
 * the rank, and GetUserRank keeps the answer in Rank and in the stored YourRank. Update copies
 * Rank to the worldRank text while signed in. The service callbacks hold a Ref, so an answer for a
 * destroyed component is dropped.
 */
#include "services/game_services.hpp"

#include <vector>

#include "core/game_constaint.hpp"
#include "core/stored_keys.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/leaderboard.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/text.hpp"

namespace {

// A reference whose object is unset or gone is skipped; SetShown does the same.
void SetRankText(const plat::Ref<plat::Text>& text, const std::string& value) {
    if (plat::Text* t = text.get()) t->text = value;
}

void SetShown(const plat::Ref<plat::GameObject>& object, bool shown) {
    if (plat::GameObject* o = object.get()) o->SetActive(shown);
}

// Zero or less counts as no rank yet and gives kCalculating; 7 gives " 7", with a leading space.
std::string RankText(int rank) { return rank <= 0 ? GameServices::kCalculating : " " + std::to_string(rank); }

} // namespace

void GameServices::Awake() { BindStatic(current); }

plat::LocalGameServices& GameServices::Platform() { return scene().Extension<plat::LocalGameServices>(); }

// Without a configuration the id is empty, and it is passed on to the service like that.
std::string GameServices::LeaderboardId() {
    const auto& config = Platform().config();
    return config ? config->leaderboardId : std::string();
}

bool GameServices::SignedIn() { return Platform().authenticated(); }

// ---- leaderboard ----

void GameServices::Start() {
    // Signs in unasked only if an earlier sign-in succeeded. A failure does not clear the stored
    // value, so the next start tries again.
    if (plat::PlayerPrefs::GetInt(StoredKeys::IsConnected, 0) == 1) ConnectGPS();
    else plat::Log::Info("no");
}

void GameServices::SignInGPS() { ConnectGPS(); }

void GameServices::OnClickRankOnSetting() {
    if (SignedIn()) Showleaderboard();
    else ConnectGPS();
}

void GameServices::ConnectGPS() {
    plat::Ref<GameServices> self = ref<GameServices>();
    Platform().Authenticate([self](bool ok) {
        GameServices* services = self.get();
        if (!services) return;
        if (ok) services->OnGpsConnected();
        else services->OnGpsConnectFail();
    });
}

void GameServices::OnGpsConnected() {
    SubmitScore(plat::PlayerPrefs::GetInt(GameConstaint::KeyStats::highestScore, 0), LeaderboardId());
    // Completes a tap on the rank button made while signed out: OnClickRankOnSetting only signs in
    // then, and the board opens here if the settings panel is still showing.
    if (const plat::GameObject* panel = settingPanel.get(); panel && panel->activeInHierarchy()) ShowBoardOnSetting();
    SetShown(SignInBtn, false);
    isConnected = true;
    plat::PlayerPrefs::SetInt(StoredKeys::IsConnected, 1);
    plat::Log::Info("connect success");
}

void GameServices::OnGpsConnectFail() {
    isConnected = false;
    plat::Log::Info("connect failed");
}

// Signed in, the rank is requested at once and again when the submit succeeds, so the second
// answer can include the new score. Signed out, the button returns and the text is cleared.
void GameServices::RankManager() {
    ++rankRequests;
    if (SignedIn()) {
        SetShown(SignInBtn, false);
        SubmitScore(plat::PlayerPrefs::GetInt(GameConstaint::KeyStats::highestScore, 0), LeaderboardId());
        RetrieveRank();
        StartCoroutine(ShowStoredRankLater());
    } else {
        SetShown(SignInBtn, true);
        SetRankText(worldRank, "");
    }
}

plat::Routine GameServices::ShowStoredRankLater() {
    co_await plat::Wait(kRankWait);
    plat::Log::Info("wait");
    // Uses the rank kept in the preferences, which may date from an earlier run. While signed in,
    // the next Update writes Rank over it.
    SetRankText(worldRank, RankText(plat::PlayerPrefs::GetInt(StoredKeys::YourRank, 0)));
}

void GameServices::Update() { GetRank(); }

void GameServices::GetRank() {
    // Does nothing when signed out, so the text cleared by RankManager stays empty.
    if (SignedIn()) SetRankText(worldRank, RankText(Rank));
}

void GameServices::SubmitScore(std::int64_t score, const std::string& leaderBoardId) {
    plat::Ref<GameServices> self = ref<GameServices>();
    Platform().ReportScore(score, leaderBoardId, [self](bool ok) {
        GameServices* services = self.get();
        if (!services) return;
        if (ok) services->OnSubmitScoreSuccess();
        else services->OnSubmitScoreFailed();
    });
}

void GameServices::OnSubmitScoreSuccess() {
    // Asked for after the score was accepted, since a new score can change the rank.
    RetrieveRank();
    plat::Log::Info("Submit score Success");
}

void GameServices::OnSubmitScoreFailed() { plat::Log::Info("Submit Score Failed"); }

void GameServices::RetrieveRank() { RetrieveInfor(LeaderboardId()); }

void GameServices::RetrieveInfor(const std::string& idLeaderboard) { GetUserRank(idLeaderboard, Platform().userId()); }

void GameServices::GetUserRank(const std::string& idLD, const std::string& user) {
    plat::Ref<GameServices> self = ref<GameServices>();
    // The user id is copied into the callback, because the caller's string may be gone when the
    // scores arrive.
    Platform().LoadScores(idLD, user, [self, user](std::vector<plat::LeaderboardScore> scores) {
        GameServices* services = self.get();
        if (!services) return;
        if (scores.empty()) {
            plat::Log::Info("Failed to retrieved score");
            return;
        }
        plat::Log::Info("Retrieved ", scores.size(), " scores");
        for (const plat::LeaderboardScore& score : scores) {
            // The answer may hold other players, so only the matching entry is used. If none
            // matches, or the list is empty, Rank and YourRank keep their earlier values.
            if (score.userId != user) continue;
            services->Rank = score.rank;
            plat::PlayerPrefs::SetInt(StoredKeys::YourRank, score.rank);
            plat::Log::Info(user, "'s rank is: ", score.rank);
            return;
        }
    });
}

void GameServices::ShowBoardOnSetting() { Showleaderboard(); }

void GameServices::Showleaderboard() { Platform().ShowLeaderboardUI(LeaderboardId()); }
