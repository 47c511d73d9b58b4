// The tutorial overlay: what each step 0 to 25 shows, the text routine's timings, continue and
// skip, the dimmer of the menu-boss steps, and a first run led to the end by clicks on what the
// lesson shows, never passing the revive lesson or the menu-boss lesson, which no road reaches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/display.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include <algorithm>

#include "screens/autoplay_screens.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/tutorial_content.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;

// Runs the tutorial overlay inside a whole game world: preferences go in first, the world is
// stepped until the menu or the overlay is up, and a step is then either set by hand and rendered
// or reached through clicks. What shows is read from the active flags of the overlay's objects,
// what is stored from PlayerPrefs. The longer runs share one player loop that follows the
// overlay's own next press until a condition holds, so a test can stop at the step it needs. The
// last tests compare drawn pixels and let the autoplay take the player's place.
bool Shown(const plat::Ref<plat::GameObject>& o) { return o && o->activeSelf(); }

// The step and the gift flag go in through the function given to RoadWorld, because this
// constructor's body runs only after the base is built. The defaults are a player who has finished
// the tutorial and taken the gift; a first run is TutorialWorld(0, false), which leaves the gift
// key unset.
struct TutorialWorld : RoadWorld {
    explicit TutorialWorld(int stored = 25, bool giftTaken = true)
        : RoadWorld([stored, giftTaken] {
              plat::PlayerPrefs::SetInt("TutorialStep", stored);
              if (giftTaken) plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
          }) {}
    FormTutorial& tutorial() { return Get<FormTutorial>(); }
    std::string Text() { return tutorial().txtInfor->text; }
    // The highlight shown, "" when none.
    std::string Highlight() {
        FormTutorial& t = tutorial();
        // Names are joined without a separator, in the map's alphabetical order: with both "gem"
        // and "map play" up the result is "gemmap play", which equals no expected name. One
        // comparison therefore also shows that no second highlight is up.
        const std::map<std::string, const plat::Ref<plat::GameObject>*> all = {
            {"menu play", &t.btnPlayInMenu}, {"map play", &t.btnPlayInMap}, {"gem", &t.btGem},
            {"result shop", &t.btCostumeInGameover}, {"shop row", &t.btItemInCostume}, {"shop back", &t.btBack}};
        std::string shown;
        for (const auto& [name, ref] : all)
            if (Shown(*ref)) shown += name;
        // Steps 15 and 18 share the row object and differ in a nested one, the third child of the
        // row's first child. It is found by position, so reordering those children breaks this.
        if (shown == "shop row" && t.btItemInCostume->Child(0)->Child(2)->activeSelf()) shown += " buy";
        return shown;
    }
    // Plays on as a player who never skips, until `done`: continue while a page shows, else the
    // highlight; in the lessons' matches the intro enemy, then taps on empty positions (the third
    // miss ends the match). `beforePress` runs before each press is looked for, `afterStep` after
    // each frame stepped.
    void FollowTheLessons(const std::function<bool()>& done, const std::function<void()>& beforePress = {},
                          const std::function<void()>& afterStep = {}) {
        // The cap makes a lesson that gets stuck return with `done` still false, so callers assert
        // the step they wanted afterwards.
        for (int frame = 0; frame < 60000 && !done(); ++frame) {
            if (beforePress) beforePress();
            const std::string next = tutorial().NextPress();
            // A press that cannot be clicked yet is no failure: the loop steps a frame and asks
            // again. Only one that is clickable and still does not land ends the run.
            if (!next.empty() && CanClick(next)) {
                if (!Click(next)) {
                    ADD_FAILURE() << "the lesson's press did not land: " << next;
                    return;
                }
                // Longer than the two tenths the text routine takes, so the next page has its
                // buttons when the loop asks again. `afterStep` belongs to the single-frame path
                // below and is not called here.
                Advance(0.3);
                continue;
            }
            // CanClick is asked anew for each position, since a tap may change what the next one
            // can reach.
            if (tutorial().idTut == 6 || tutorial().idTut == 11)
                for (int p = 0; p < 6; ++p)
                    if (CanClick(PositionButton(p))) Click(PositionButton(p));
            Step();
            if (afterStep) afterStep();
        }
    }
};

// `page` indexes TutorialContent::kPages and falls behind `step`, because highlight steps have no
// page: step 3 shows page 2, step 24 page 15.
struct StepCase {
    int step;
    int page;              // -1: no page
    const char* highlight; // "" none
    bool closes;
    bool skip;             // offered with the page
};

TEST(TutorialSteps, EachStepShowsItsPageOrItsHighlight) {
    const StepCase cases[] = {
        {0, 0, "", false, true},           {1, 1, "", false, true},           {2, -1, "menu play", false, false},
        {3, 2, "", false, true},           {4, -1, "map play", false, false}, {5, 3, "", false, true},
        {6, -1, "", true, false},          {7, 4, "", false, false},          {8, 5, "", false, false},
        {9, 6, "", false, false},          {10, -1, "gem", false, false},     {11, 7, "", false, true},
        {12, -1, "result shop", false, false}, {13, 8, "", false, true},      {14, 9, "", false, true},
        {15, -1, "shop row", false, false}, {16, 10, "", false, true},        {17, 11, "", false, true},
        {18, -1, "shop row buy", false, false}, {19, 12, "", false, true},    {20, -1, "shop back", false, false},
        {21, 13, "", false, true},         {22, -1, "", false, false},        {23, 14, "", false, true},
        {24, 15, "", false, true},         {25, -1, "", true, false},
    };
    // Each step gets a fresh world, so a highlight left by one case cannot pass for the next
    // one's.
    for (const StepCase& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        TutorialWorld w;
        w.StartUp();
        FormTutorial& t = w.tutorial();
        t.Open();
        if (c.step == 18) { // the buy shows on the row highlight of step 15
            t.idTut = 15;
            t.RenderItem();
        }
        // Setting idTut and rendering does not go through the mover that stores, which is why the
        // 25 stored at the start must still be there at the end.
        t.idTut = c.step;
        t.RenderItem();
        // Covers both tenths of the text routine, so page and buttons are in before they are read.
        w.Advance(0.25);
        EXPECT_EQ(t.isOpened, !c.closes);
        if (!c.closes) {
            EXPECT_EQ(Shown(t.imgFrame), c.page >= 0);
        }
        EXPECT_EQ(w.Text(), c.page >= 0 ? TutorialContent::kPages[static_cast<size_t>(c.page)] : "");
        EXPECT_EQ(Shown(t.btnClick), c.page >= 0);
        EXPECT_EQ(Shown(t.btnSkipTutorial), c.skip);
        EXPECT_EQ(w.Highlight(), c.highlight);
        EXPECT_EQ(plat::PlayerPrefs::GetInt("TutorialStep", -1), 25) << "showing a step stores nothing";
    }
}

TEST(TutorialSteps, TheTextRoutineShowsThePageAfterATenthAndTheButtonsAfterAnother) {
    TutorialWorld w(0);
    FormTutorial& t = w.tutorial();
    // Stepping frame by frame finds the very frame in which the overlay opens, from which the
    // times below count.
    for (int i = 0; i < 500 && !t.isOpened; ++i) w.Step(); // the menu shows it 0.5 s after it opens
    ASSERT_TRUE(t.isOpened);
    EXPECT_EQ(w.Text(), "");
    // The reads sit on either side of each tenth: nothing at 0.09 s, the text at 0.11 s, both
    // buttons at 0.21 s.
    w.Advance(0.09);
    EXPECT_EQ(w.Text(), "");
    EXPECT_FALSE(Shown(t.btnClick));
    w.Advance(0.02);
    EXPECT_EQ(w.Text(), TutorialContent::kPages[0]);
    EXPECT_FALSE(Shown(t.btnClick));
    EXPECT_FALSE(Shown(t.btnSkipTutorial));
    w.Advance(0.1);
    EXPECT_TRUE(Shown(t.btnClick));
    EXPECT_TRUE(Shown(t.btnSkipTutorial));
}

TEST(TutorialSteps, ContinueMovesOneStepAndStoresIt) {
    TutorialWorld w(0);
    // Time enough from a cold start for the menu to open, the overlay to follow and the first page
    // to get its button.
    w.Advance(4.35);
    ASSERT_TRUE(w.Click("Canvas/FormTutorial/imgFrame/btnClick"));
    EXPECT_EQ(w.tutorial().idTut, 1);
    EXPECT_EQ(plat::PlayerPrefs::GetInt("TutorialStep", -1), 1);
    EXPECT_FALSE(w.CanClick("Canvas/FormMenu/btnPlay")) << "the overlay covers the menu";
    // The second page needs its own two tenths before the button is back; the click then leads
    // from step 1 to step 2, a highlight without a page.
    w.Advance(0.25);
    ASSERT_TRUE(w.Click("Canvas/FormTutorial/imgFrame/btnClick"));
    EXPECT_EQ(w.Highlight(), "menu play");
    EXPECT_FALSE(Shown(w.tutorial().imgFrame));
    EXPECT_TRUE(w.CanClick("Canvas/FormTutorial/btnPlayInMenu"));
}

struct SkipCase {
    const char* name;
    bool giftTaken;
    bool loginOpens;
};

TEST(TutorialSteps, SkipEndsTheTutorialClearsTheMenuMasksAndOpensTheLoginRewardWhenDue) {
    for (const SkipCase c : {SkipCase{"gift due", false, true}, SkipCase{"gift taken", true, false}}) {
        SCOPED_TRACE(c.name);
        TutorialWorld w(1, c.giftTaken);
        w.Advance(4.35);
        FormMenu& menu = w.Get<FormMenu>();
        // Both masks are switched on by hand, so finding them off later shows that the skip
        // cleared them and not that they were never on.
        menu.frameBlack->SetActive(true);
        menu.frameBlockRaycast->SetActive(true);
        ASSERT_TRUE(w.Click("Canvas/FormTutorial/btnSkipTutorial"));
        EXPECT_EQ(w.tutorial().idTut, 25);
        EXPECT_EQ(plat::PlayerPrefs::GetInt("TutorialStep", -1), 25);
        EXPECT_FALSE(w.tutorial().isOpened);
        EXPECT_FALSE(menu.frameBlack->activeSelf());
        EXPECT_FALSE(menu.frameBlockRaycast->activeSelf());
        // The form and the hub's flag are held to the same value, as the two have to agree.
        EXPECT_EQ(w.Get<FormDailyReward>().isOpened, c.loginOpens);
        EXPECT_EQ(w.hub().isOpenedDaily, c.loginOpens);
    }
}

TEST(TutorialSteps, TheMenuBossStepsLetInputThroughAndThenDimAgain) {
    TutorialWorld w;
    w.StartUp();
    FormTutorial& t = w.tutorial();
    FormMenu& menu = w.Get<FormMenu>();
    t.idTut = 22;
    t.Open();
    t.RenderItem();
    w.Advance(0.35);
    EXPECT_FLOAT_EQ(t.imgDimmer->color.a, 0);
    EXPECT_FALSE(t.imgDimmer->raycastTarget);
    EXPECT_TRUE(menu.frameBlack->activeSelf());
    EXPECT_TRUE(menu.frameBlockRaycast->activeSelf());
    // No time passes between this render and the reads below: the dimmer must be back and the
    // menu's masks gone within the call, so the two never stay up together.
    t.idTut = 23;
    t.RenderItem();
    EXPECT_FLOAT_EQ(t.imgDimmer->color.a, 0.792f);
    EXPECT_TRUE(t.imgDimmer->raycastTarget);
    EXPECT_FALSE(menu.frameBlack->activeSelf());
    EXPECT_FALSE(menu.frameBlockRaycast->activeSelf());
}

// A first run as a player who never skips: continue while a page shows, else the highlight.
TEST(TutorialFirstRun, ClicksOnWhatTheLessonShowsLeadToTheEndPastNeitherUnreachableLesson) {
    TutorialWorld w(0, false);
    w.Advance(4.35);
    std::vector<int> stored;
    // A step is added only when it differs from the last one, so the list holds the run of steps
    // seen, not one entry a frame.
    w.FollowTheLessons([&] { return w.tutorial().idTut == 25; }, {}, [&] {
        const int s = w.tutorial().idTut;
        if (stored.empty() || stored.back() != s) stored.push_back(s);
    });
    ASSERT_EQ(w.tutorial().idTut, 25);
    for (int s : stored) {
        EXPECT_FALSE(s >= 7 && s <= 10) << "the revive lesson is never reached";
        EXPECT_FALSE(s >= 22 && s <= 24) << "the menu-boss lesson is never reached";
    }
    EXPECT_EQ(plat::PlayerPrefs::GetInt("TutorialStep", -1), 25) << "the end is stored";
    w.Advance(0.5);
    EXPECT_TRUE(w.Get<FormMenu>().isOpened);
    EXPECT_TRUE(w.Get<FormMenu>().IsInvoking("OpenBoss")) << "the menu bosses come from now on";
    EXPECT_TRUE(w.Get<FormDailyReward>().isOpened) << "and the login reward";
}

} // namespace

namespace {

// Page 11 used to say the first shirt was free while the lesson's BUY then paid it in coins.
TEST(TutorialFirstRun, ThePageBeforeTheShopLessonsBuySaysWhatTheBuyCosts) {
    TutorialWorld w(0, false);
    w.Advance(4.35);
    std::string page;
    int coinsAtPage = -1;
    w.FollowTheLessons([&] { return w.tutorial().idTut >= 19; }, [&] {
        // -1 means not read yet, which keeps the hook to one reading although it runs before every
        // press.
        if (w.tutorial().idTut == 17 && coinsAtPage < 0) {
            // The hook runs before the loop presses continue, so this wait lets the page be
            // written while step 17 still stands.
            w.Advance(0.3);
            page = w.Text();
            coinsAtPage = w.store().Coin();
        }
    });
    ASSERT_EQ(w.tutorial().idTut, 19);
    ASSERT_GT(coinsAtPage, w.store().Coin()) << "the lesson's BUY paid in coins";
    EXPECT_EQ(page, TutorialContent::kPages[11]);
    EXPECT_NE(page.find("coins pay"), std::string::npos);
    EXPECT_EQ(page.find("on the house"), std::string::npos);
}

// The shop lesson's highlight used to be an opaque block over the shirt it pointed at.
TEST(TutorialFirstRun, TheShopLessonsHighlightFramesTheShirtWithoutHidingIt) {
    TutorialWorld w(0, false);
    w.Advance(4.35);
    w.FollowTheLessons([&] { return w.tutorial().idTut >= 15; });
    ASSERT_EQ(w.tutorial().idTut, 15);
    w.Advance(0.5);
    plat::GameObject& highlight = *w.tutorial().btItemInCostume;
    ASSERT_TRUE(highlight.activeSelf());
    std::unique_ptr<plat::Display> display = plat::Display::Offscreen(1280, 720);
    // No game step runs between the two draws, so the highlight is all that differs between the
    // pictures.
    auto draw = [&] {
        plat::SceneRenderer renderer(*display);
        renderer.Draw(w.scene());
        return display->Read();
    };
    const plat::Capture with = draw();
    highlight.SetActive(false);
    const plat::Capture without = draw();
    highlight.SetActive(true);
    // Inside the frame (clear of its edges and of the hint above) the row looks as it does unhighlighted.
    const plat::Rect r = highlight.GetComponent<plat::RectTransform>()->CanvasRect();
    int far = 0, all = 0;
    // Canvas y grows upward and picture rows downward, so the rect's top edge starts the loop: y
    // from 200 to 400 gives rows 336 up to, but not including, 504.
    for (int y = 720 - static_cast<int>(r.yMax()) + 16; y < 720 - static_cast<int>(r.yMin()) - 16; ++y)
        for (int x = static_cast<int>(r.xMin()) + 16; x < static_cast<int>(r.xMax()) - 16; ++x, ++all) {
            const plat::Rgba a = with.At(x, y), b = without.At(x, y);
            // The three channel differences are summed: 30 in each makes 90 and still counts as a
            // tint, 31 in each makes 93 and counts as changed.
            far += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
        }
    ASSERT_GT(all, 0);
    // Less than a tenth may change: of 1000 pixels 99 pass and 100 fail.
    EXPECT_LT(far * 10, all) << far << " of " << all << " pixels changed past a tint";
}

struct AutoplayCase {
    unsigned seed;
    bool follows;
};

TEST(TutorialAutoplay, AnEvenSeedFollowsTheLessonsToTheEndAndAnOddOneSkips) {
    for (const AutoplayCase c : {AutoplayCase{2, true}, AutoplayCase{3, false}}) {
        SCOPED_TRACE(c.seed);
        TutorialWorld w(0, false);
        AddAutoplay(w.scene(), c.seed);
        const ScreensAutoplay& player = *w.scene().find<ScreensAutoplay>();
        w.Advance(3.6); // the menu has read the stored step
        ASSERT_EQ(w.tutorial().idTut, 0);
        for (int i = 0; i < 9000 && w.tutorial().idTut != 25; ++i) w.Step();
        EXPECT_EQ(w.tutorial().idTut, 25);
        // Compares whole entries of the action list, so the path must be the full one from the
        // canvas down.
        const auto pressed = [&](const std::string& path) {
            return std::count(player.actions.begin(), player.actions.end(), "click " + path) > 0;
        };
        // The two cases mirror each other: a follower presses buy and back but never skip, a
        // skipper presses skip and neither of the others.
        EXPECT_EQ(pressed("Canvas/FormTutorial/btnSkipTutorial"), !c.follows);
        EXPECT_EQ(pressed("Canvas/FormTutorial/btItemInCostume/item/btnBuy"), c.follows);
        EXPECT_EQ(pressed("Canvas/FormTutorial/btBack"), c.follows);
        EXPECT_EQ(w.world.log().CountErrors(), 0u);
    }
}

} // namespace
