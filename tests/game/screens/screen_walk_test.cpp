// Every button of every screen reached from the menu, pressed once by clicks: after each press
// exactly one full-screen form is open, and what the press opened is in front (a tap at one of
// its buttons reaches it).
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/services/local_ad_network.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/click_path.hpp"
#include "screens/form_base.hpp"
#include "screens/screen_lookup.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/game_world.hpp"

namespace {

using screens_test::GameWorld;

// A returning player past the tutorial whose login reward is taken.
const GameWorld::Saved kReturning = {{"TutorialStep", 25}, {"hasGiftDaily", 1}};
constexpr double kSettle = 1.0;     // a press's screens open and fade in within this
constexpr int kDeepestScreen = 2;   // the menu is 0, what it opens 1, what those open 2
constexpr double kAdvertEnd = 6.0;  // a rewarded video (5 s) ends and pays
constexpr double kBusy = 8.0;       // a screen busy after a press (a wheel spin, a match's intro) takes input again

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// What is in front now: the popup shown last, else the form opened last.
struct Front {
    std::string name;
    bool popup = false;
};

class ScreenWalk {
public:
    // A fresh game on the menu, then the presses of `road`.
    void Arrive(const std::vector<std::string>& road) {
        game_.reset();
        game_ = std::make_unique<GameWorld>(kReturning);
        game_->StartUp();
        for (const std::string& press : road) {
            ASSERT_TRUE(game_->Click(press));
            Settle();
        }
    }
    GameWorld& game() { return *game_; }

    void Settle() {
        game_->Advance(kSettle);
        // A match starting behind the loading cover: the screen that started it closes as it lifts.
        for (double waited = 0; Covered() && waited < kBusy; waited += 0.1) game_->Advance(0.1);
        if (ads_test::Showing(game_->scene()) == plat::LocalAdNetwork::Showing::None) return;
        game_->Advance(kAdvertEnd);
        if (game_->Reachable(ads_test::kCloseButton)) game_->Click(ads_test::kCloseButton);
        game_->Advance(kSettle);
    }

    bool Covered() {
        const plat::GameObject* cover = game_->hub().hudLoadingTry.get();
        return cover && cover->activeInHierarchy();
    }
    std::vector<FormBase*> OpenFullScreen() {
        std::vector<FormBase*> open;
        for (FormBase* form : game_->scene().findAll<FormBase>())
            if (form->isOpened && form->KindNow() == ScreenKind::FullScreen) open.push_back(form);
        return open;
    }
    Front InFront() {
        const std::vector<std::string> popups = OpenPopups(game_->scene());
        if (!popups.empty()) return {popups.back(), true};
        const std::vector<std::string> forms = OpenForms(game_->scene());
        return {forms.empty() ? "" : forms.back(), false};
    }
    // The buttons a tap reaches now under the screen `name`.
    std::vector<std::string> ButtonsOf(const std::string& name) {
        std::vector<std::string> mine;
        for (const std::string& path : plat::ClickableButtonPaths(game_->scene()))
            if (StartsWith(path, "Canvas/" + name + "/")) mine.push_back(path);
        return mine;
    }
    // Whether the screen has an active button at all (a screen of text only has none to reach).
    bool HasButtons(const std::string& name) {
        for (plat::Button* button : game_->scene().findAll<plat::Button>())
            if (button->gameObject().activeInHierarchy() && StartsWith(button->gameObject().Path(), "Canvas/" + name + "/"))
                return true;
        return false;
    }

private:
    std::unique_ptr<GameWorld> game_;
};

// Why a tap misses each active button of the screen `name`.
std::string WhyMissed(GameWorld& g, const std::string& name) {
    std::string out;
    for (plat::Button* button : g.scene().findAll<plat::Button>())
        if (button->gameObject().activeInHierarchy() && StartsWith(button->gameObject().Path(), "Canvas/" + name + "/"))
            out += "\n" + button->gameObject().Path() + ": " + plat::CheckClick(g.scene(), button->gameObject().Path()).error;
    return out;
}

struct Visit {
    std::vector<std::string> road; // the presses from the menu
    std::string screen;
    int depth = 0;
};

TEST(ScreenWalk, EveryButtonLeavesOneFullScreenFormWithWhatItOpenedInFront) {
    ScreenWalk walk;
    std::deque<Visit> visits{{{}, "FormMenu", 0}};
    std::set<std::string> seen{"FormMenu"};
    int pressed = 0;
    while (!visits.empty()) {
        const Visit visit = visits.front();
        visits.pop_front();
        SCOPED_TRACE("screen " + visit.screen);
        walk.Arrive(visit.road);
        ASSERT_EQ(walk.InFront().name, visit.screen);
        const std::vector<std::string> buttons = walk.ButtonsOf(visit.screen);
        EXPECT_FALSE(buttons.empty());
        bool fresh = true;
        for (const std::string& button : buttons) {
            SCOPED_TRACE("press " + button);
            if (!fresh) walk.Arrive(visit.road);
            if (!walk.game().Reachable(button)) continue; // gone with an earlier press on this screen
            ASSERT_TRUE(walk.game().Click(button));
            ++pressed;
            walk.Settle();

            const std::vector<FormBase*> full = walk.OpenFullScreen();
            std::string names;
            for (const FormBase* form : full) names += form->gameObject().name() + " ";
            EXPECT_EQ(full.size(), 1u) << "open full-screen forms: " << names;
            Front front = walk.InFront();
            if (!front.name.empty() && walk.ButtonsOf(front.name).empty()) {
                walk.game().Advance(kBusy);
                front = walk.InFront();
            }
            if (!front.name.empty() && walk.HasButtons(front.name)) {
                EXPECT_FALSE(walk.ButtonsOf(front.name).empty()) << front.name << " is not in front" << WhyMissed(walk.game(), front.name);
            }

            fresh = front.name == visit.screen && !front.popup;
            if (!front.popup && !fresh && visit.depth < kDeepestScreen && !seen.count(front.name)) {
                seen.insert(front.name);
                Visit next{visit.road, front.name, visit.depth + 1};
                next.road.push_back(button);
                visits.push_back(next);
            }
        }
    }
    EXPECT_GT(pressed, 0);
}

} // namespace
