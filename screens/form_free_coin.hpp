#pragma once
// The free-coins screen (form id 4), from the menu or, in its in-game variant with its own
// background and close button, from the not-enough popup (also over the revive offer, whose
// count-down stands still until this screen closes). Four ways to earn: liking the maker's page
// and joining its community (each once, stored; an empty community address switches joining
// off), rating the maker's other game (stored, no coins), and a rewarded video (reward id 6)
// whose grant pays the coins and calls AddTime. The video's cool-down ends at a stored moment on
// the trusted clock, so it survives restarts and device-clock changes; a stored end that does not
// parse counts as no cool-down (logged, cleared). While it runs a cover over the video button
// shows "0:MM:SS".
#include <string>
#include <vector>

#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"
#include "screens/free_coin_content.hpp"
#include "shop/video_cooldown.hpp"

namespace plat {
class Button;
class Image;
class Text;
} // namespace plat

class GameManager;

class FormFreeCoin : public FormBase {
public:
    std::vector<std::string> spr_SttBtn; // button looks: [0] open, [1] done
    std::string strPageFb;               // the social page, set at every opening
    plat::Ref<plat::GameObject> obj_Coin; // the like reward's badge
    plat::Ref<plat::Text> txt_LikePage;
    plat::Ref<plat::Image> btnLikePage;
    plat::Ref<plat::Text> txtRate;
    plat::Ref<plat::Button> btnRate;
    bool isRated = false;
    std::string str_linkGrJoin;          // the community address ("" switches joining off and hides its button)
    plat::Ref<plat::Text> txtJoin;
    plat::Ref<plat::Image> btnJoin;
    plat::Ref<plat::GameObject> obj_CoinJoinGr; // the join reward's badge
    plat::Ref<plat::GameObject> img_BlackTime;  // cover over the video button during the cool-down
    plat::Ref<plat::Text> txt_TimeCoin;
    float countdowntime_Video = 0;       // seconds left (the cool-down's own count)
    int minute = 0, second = 0;
    bool isWaitingForRestore = false;    // a cool-down runs
    bool isShowInGame = false;           // the in-game variant (set by the caller before opening)
    plat::Ref<plat::GameObject> bg, btnClose, btnBack;
    plat::Ref<GameManager> gameManager;

    FormFreeCoin() { escapeKeyBack = true; }

    bool isLiked() const { return _isLiked; }
    void SetisLiked(bool liked);
    bool IsJoinGroup() const { return isJoinGroup; }
    void SetIsJoinGroup(bool joined);

    void OnOpen() override;
    void OnClose() override;
    bool OverTheScreenBeneath() const override { return isShowInGame; } // the in-game variant
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void LikePage();
    void JoinCommunity();
    void Rate();
    void Watchvideo();
    // The video grant's call: the cool-down of the service hub's timeWatchVideoFreeCoin starts.
    void AddTime();
    // The cool-down from its stored end.
    void InitTimer();

    static FormFreeCoin& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    void ShowDone(const plat::Ref<plat::Text>& label, const plat::Ref<plat::Image>& look,
                  const plat::Ref<plat::GameObject>& badge, bool done, const std::string& doneText);
    void ShowRated();
    void Pay(int coins);
    bool _isLiked = false;
    bool isJoinGroup = false;
    VideoCooldown cooldown_{FreeCoinContent::kKeyVideoEnd};
};
