#pragma once
// --autoplay's hand on the screens: it walks the road the way a person does, only through taps on
// buttons (queued on the scene's input system, so every press goes through hit testing like a real
// one). It skips the tutorial (or, when told to, follows its lessons to the end), leaves the
// screens that open over the road by their one button, presses Play on the menu, on gun
// selection and on map selection, opens every free box it owns on the box screen (the menu leads
// there first while it owns one), every other time it is back on
// the menu first visits the shop and buys an item it can afford (a tab, the item, its buy, the
// popup's buy, then back) or, every other such time, the coin store, where it takes the first
// gem pack (granted on the tap), now and then takes the lucky wheel's free spin and the missions
// screen's claims, every third time on the menu waits a few seconds for a menu boss and shoots it
// (closing the boss's video offer when it opens), and on the result screen plays again or goes back to the menu, in
// turn. It watches rewarded videos now and then, each to its end: the result screen's double
// coins whenever offered, and on every other visit of map selection a locked map's unlock video;
// an interstitial it closes after a look. It presses on the screen opened last; when another screen covers that
// one's button, on the one below. During a match it leaves the playfield to the match autoplayer
// (match/autoplay.hpp), which shoots the enemies; misses and the enemies' shots end the match.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"

class FormBase;

class ScreensAutoplay : public plat::Behaviour {
public:
    float thinkSeconds = 0.5f; // a new screen on top is looked at this long before a press
    bool followTutorial = false; // follows the tutorial's lessons to the end instead of skipping it

    // Every press made, as "click <path>", for the log and for tests.
    std::vector<std::string> actions;
    int shopVisits = 0; // visits of the shop so far
    int boxVisits = 0;  // visits of the box screen to open free boxes
    int goalVisits = 0; // visits of the lucky wheel (for its free spin) and the missions screen (for its claims)
    int bossShots = 0;  // menu bosses shot
    int videosAsked = 0; // rewarded videos asked for (the double-coins offer, a locked map's unlock)
    int storeVisits = 0; // visits of the coin store

    void Update() override;

private:
    // Presses the button that leaves or advances `form`; false when a tap would not reach it.
    bool PressScreenButton(const std::string& form);
    std::string ScreenButton(const std::string& form);
    // The next press of a shop visit: tab, row, its buy button; back once done or when nothing is
    // affordable.
    std::string ShopButton();
    // Free boxes owned: the menu leads to the box screen first.
    bool FreeBoxes() const;
    // The next press on the box screen: a free box of a tab that has one (the tab first), then
    // back; nothing while a box opens.
    std::string BoxButton();
    // The menu's wheel button while a free spin waits, else its missions button while its badge
    // shows; each at most once per arrival on the menu, never on the shop's turn. Coming back from
    // one of them is no new arrival.
    std::string GoalButton();
    // The free spin when it is offered, else the close button once the wheel lets it close.
    std::string WheelButton();
    // The first claim the missions screen offers (its tab first, when another tab shows), the
    // special-costume popup's close, else back.
    std::string MissionButton();
    // On a boss arrival: the walking boss a tap reaches, "" to wait for one; none otherwise (also
    // once one was shot or the wait is over). The boss's video offer is closed first.
    std::optional<std::string> BossButton();
    int bossArrival_ = -1; // the menu arrival of the last boss shot
    int wheelArrival_ = -1, missionArrival_ = -1; // the menu arrivals of the last visits
    bool backFromGoal_ = false;                     // a goal visit is under way
    int missionPresses_ = 0; // presses on this visit of the missions screen (claims out of view are left)
    // The next press in the coin store: the gems tab and its first pack once a visit, then back.
    std::string StoreButton();
    // Queues a tap on the element at `path` when a tap would reach it; false otherwise.
    bool Click(const std::string& path);
    bool AdvertShowing() const;
    // The first locked map's button on map selection (its unlock video), or none.
    std::string LockedMapButton();
    bool watchingVideo_ = false; // the advertisement showing is a video this player asked for
    float advertFor_ = 0;        // seconds the advertisement has been showing
    int mapVisits_ = 0;          // times map selection came on top

    std::vector<FormBase*> Forms(); // the scene's forms (found once: screens are never made at run time)

    std::vector<plat::Ref<FormBase>> forms_;
    std::string top_;          // the form on top when the last decision was made
    float onTopFor_ = 0;       // seconds it has been on top
    bool mapPicked_ = false;   // the random map was chosen on this visit of map selection
    int resultsLeft_ = 0;      // result screens left by their exits so far
    int menuArrivals_ = 0;     // times the menu came on top
    bool wantShop_ = false;    // this time on the menu, the shop first
    int shopStage_ = 0;        // 0 pick, 1 row, 2 buy, 3 back
    std::string shopRow_;      // the path of the row being bought
    bool wantStore_ = false;   // this time on the menu, the coin store first
    bool storeBought_ = false; // this visit of the coin store has taken its pack
    int shopTurns_ = 0;        // menu arrivals that were shop turns
};

// Puts the player on its own object in the scene.
ScreensAutoplay& AddScreensAutoplay(plat::Scene& scene);

// The whole --autoplay player: the screens' hand and the match's (seeded reactions and misses).
// An even seed follows the tutorial through, an odd one skips it.
void AddAutoplay(plat::Scene& scene, std::uint32_t seed);
