// The in-match HUD and the pause form, in a match started from the menu as a player does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/participant.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_pause.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;

// Writes down the match's notifications it hears.
class Listener : public plat::Participant {
public:
    // Not owned. It must be set before the first notification arrives and outlive the world, which
    // is why the tests declare their vector before the MatchRoad.
    std::vector<std::string>* heard = nullptr;
    // The names are string literals, so the pointer each callback keeps stays valid after the loop
    // ends.
    void Start() override {
        for (const char* name : {"pauseGame", "resumeGame", "outgame"})
            Subscribe(name, [this, name] { heard->push_back(name); });
    }
};

// A match entered through the menus: start-up, the way to the map selection, then its Play button.
// When the constructor returns, Play has just been tapped and the intro is still to come.
struct MatchRoad : RoadWorld {
    explicit MatchRoad(std::vector<std::string>* heard = nullptr)
        : RoadWorld([] {
              plat::PlayerPrefs::SetInt("TutorialStep", 25);
              plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
          }) {
        // Added before StartUp so that it is listening well before a match can send anything.
        if (heard) world.Create("Listener").AddComponent<Listener>().heard = heard;
        StartUp();
        PlayToMapSelection();
        // EXPECT and not ASSERT, since ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(Click("Canvas/FormSelectMap/btnPlay"));
    }
    FormGamePlay& hud() { return Get<FormGamePlay>(); }
    FormPause& pause() { return Get<FormPause>(); }
    // Waits for the intro enemy (behind the loading cover until 2 s after Play), then shoots it.
    void StartPlaying() {
        // Just past the 2 s of cover, so the enemy can be hit. Tests may have waited already; the
        // time adds up.
        Advance(2.1);
        const int p = StandingEnemy();
        // A negative result means no enemy stands. A failed ASSERT here ends this helper only, and
        // the test calling it goes on.
        ASSERT_GE(p, 0) << "the intro enemy stands";
        ASSERT_TRUE(Click(PositionButton(p)));
        ASSERT_TRUE(gc().isStarted);
    }
};

// Checks the first opening, then leaves the blocks as a match in play would and opens the HUD
// again: Open itself must restore the intro, whatever the state before.
TEST(Hud, EveryOpeningStartsWithTheIntroBlock) {
    MatchRoad w;
    w.Advance(0.55);
    FormGamePlay& hud = w.hud();
    ASSERT_TRUE(hud.isOpened);
    EXPECT_TRUE(hud.obj_Intro->activeSelf());
    EXPECT_FALSE(hud.obj_Start->activeSelf());
    EXPECT_TRUE(hud.txtTitle->gameObject().activeSelf());
    EXPECT_EQ(hud.txt_Score->text, "0");
    EXPECT_EQ(hud.lst_ImgMiss.size(), 3u);

    // Whatever the last match left, the next opening resets the blocks.
    hud.obj_Intro->SetActive(false);
    hud.obj_Start->SetActive(true);
    hud.txtTitle->gameObject().SetActive(false);
    hud.Close();
    w.Advance(0.3);
    hud.Open();
    EXPECT_TRUE(hud.obj_Intro->activeSelf());
    EXPECT_FALSE(hud.obj_Start->activeSelf());
    EXPECT_TRUE(hud.txtTitle->gameObject().activeSelf());
}

// The first wait passes the loading cover, so the button is out of reach because of the intro
// alone. StartPlaying then waits 2.1 s more, 4.2 s in all, and the intro enemy must still be
// standing.
TEST(Hud, ThePauseButtonShowsOnlyOncePlayHasStarted) {
    MatchRoad w;
    w.Advance(2.1);
    EXPECT_FALSE(w.CanClick("Canvas/FormGamePlay/obj_Start/btnPause")) << "during the intro";
    w.StartPlaying();
    EXPECT_TRUE(w.CanClick("Canvas/FormGamePlay/obj_Start/btnPause"));
}

TEST(Hud, TheMissMarksAreEmptySlotsUntilAMissIsTaken) {
    MatchRoad w;
    w.StartPlaying();
    FormGamePlay& hud = w.hud();
    ASSERT_EQ(hud.lst_ImgMiss.size(), 3u);
    const plat::Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
    // The cross of a mark shows when its colour differs from the mark's own.
    auto crossShows = [&](size_t i) {
        const plat::Image& mark = *hud.lst_ImgMiss[i];
        const plat::Text* cross = mark.gameObject().ChildByName("txtMiss")->GetComponent<plat::Text>();
        return cross->gameObject().activeInHierarchy() && !(cross->color == mark.color);
    };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hud.lst_ImgMiss[i]->color, white) << i;
        EXPECT_FALSE(crossShows(i)) << "mark " << i << " reads as an empty slot before any miss";
    }

    // Finds the first position whose spawner is not active. There is no upper limit, so this
    // relies on one position being free just after the intro enemy was shot.
    int empty = 0;
    while (w.gc().SpawnerAt(empty)->OnActive) ++empty;
    ASSERT_TRUE(w.Click(w.PositionButton(empty))) << "a tap on an empty position is a miss";
    // One miss colours the first mark only; marks 1 and 2 must keep reading as empty.
    ASSERT_EQ(w.gc().countMiss, 1);
    EXPECT_EQ(hud.lst_ImgMiss[0]->color, red);
    EXPECT_TRUE(crossShows(0)) << "the taken mark shows its cross";
    EXPECT_FALSE(crossShows(1));
    EXPECT_FALSE(crossShows(2));
}

// Pausing takes effect and is announced at once. Resuming clears isPause and closes the form at
// once, but its notification comes later: not yet after 0.45 s, there after 0.55 s.
TEST(Pause, PauseAndResumeThroughTheirButtons) {
    std::vector<std::string> heard;
    MatchRoad w(&heard);
    w.StartPlaying();
    ASSERT_TRUE(w.Click("Canvas/FormGamePlay/obj_Start/btnPause"));
    EXPECT_TRUE(w.gc().isPause);
    EXPECT_TRUE(w.pause().isOpened);
    EXPECT_EQ(heard, (std::vector<std::string>{"pauseGame"}));
    // Lets the form fade in before its button is tapped.
    w.Advance(0.35);
    ASSERT_TRUE(w.Click("Canvas/FormPause/panel/btnResume"));
    EXPECT_FALSE(w.gc().isPause);
    EXPECT_FALSE(w.pause().isOpened) << "the pause form closes at once";
    w.Advance(0.45);
    EXPECT_EQ(heard.size(), 1u);
    w.Advance(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"pauseGame", "resumeGame"})) << "0.5 s after the resume";
}

// Pauses through the controller, then tries the same field button twice: one frame later it can
// still be tapped, 0.35 s later it cannot, and the error must name the pause form as the cause.
TEST(Pause, OnceFadedInThePauseFormBlocksThePlayfield) {
    MatchRoad w;
    w.StartPlaying();
    w.Advance(0.5);
    w.gc().PauseGame(true);
    w.Step();
    const std::string button = w.PositionButton(0);
    EXPECT_TRUE(w.CanClick(button)) << "while it fades in, taps go through";
    w.Advance(0.35);
    const plat::ClickCheck check = plat::CheckClick(w.scene(), button);
    EXPECT_FALSE(check.ok);
    EXPECT_NE(check.error.find("FormPause"), std::string::npos) << check.error;
}

// Leaving by Home announces outgame, clears the earned coins, swaps the HUD for the menu and asks
// for one ad, all within the tap.
TEST(Pause, HomeQuitsToTheMenuAndDropsTheMatchCoins) {
    std::vector<std::string> heard;
    MatchRoad w(&heard);
    w.StartPlaying();
    // Something to lose: with 0 earned, an unchanged balance would prove nothing.
    w.gc().coinEarned = 40;
    const int coins = w.store().Coin();
    ASSERT_TRUE(w.Click("Canvas/FormGamePlay/obj_Start/btnPause"));
    w.Advance(0.35);
    ASSERT_TRUE(w.Click("Canvas/FormPause/panel/btnHome"));
    EXPECT_EQ(heard.back(), "outgame");
    EXPECT_EQ(w.gc().coinEarned, 0);
    EXPECT_FALSE(w.pause().isOpened);
    EXPECT_FALSE(w.hud().isOpened);
    EXPECT_TRUE(w.Get<FormMenu>().isOpened);
    EXPECT_TRUE(w.hub().bg->activeSelf());
    EXPECT_EQ(w.hub().adsRequested, 1);
    // Time for the fades to end and for a late payment to show before the balance is compared.
    w.Advance(0.4);
    EXPECT_EQ(w.store().Coin(), coins) << "nothing is paid";
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu"}));
}

// Called directly, this closes the form and nothing more, unlike Home, which leaves the match, and
// Resume, which clears isPause.
TEST(Pause, ItsBackActionOnlyClosesTheForm) {
    MatchRoad w;
    w.StartPlaying();
    w.gc().PauseGame(true);
    w.Advance(0.35);
    w.pause().BackMenu();
    EXPECT_FALSE(w.pause().isOpened);
    EXPECT_TRUE(w.gc().isPause) << "the match stays paused";
    EXPECT_TRUE(w.hud().isOpened);
}

} // namespace
