#pragma once
// Stand-in for the leaderboard service: no game-services platform is connected yet, so the
// player is never signed in. RankManager (called by the result screen when it opens) shows the
// sign-in button and empties the rank text, as the signed-out case does, and counts its calls.
// The real service replaces this file.
#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"

namespace plat {
class Text;
}

class GameServices : public plat::Behaviour {
public:
    static inline GameServices* current = nullptr;

    bool isConnected = false;
    int Rank = 0;
    plat::Ref<plat::GameObject> SignInBtn;
    plat::Ref<plat::GameObject> settingPanel;
    plat::Ref<plat::Text> worldRank; // the rank text

    void Awake() override;

    // Submit the stored best score and show the rank (signed out here: sign-in button, no rank).
    void RankManager();
    // The settings panel's ranking button (signed out here: a sign-in attempt, counted).
    void OnClickRankOnSetting() { ++rankButtonClicks; }

    int rankRequests = 0;     // RankManager calls, for tests
    int rankButtonClicks = 0; // OnClickRankOnSetting calls, for tests
};
