// The box screen: its tabs, free, paid and short-of-currency openings, the opening counters
// with their achievements and events, and the road from the menu to a won item in the shop.
#include <gtest/gtest.h>

#include "core/stored_keys.hpp"
#include "tests/game/shop/box_world.hpp"

namespace {

using shop_test::BoxWorld;
using namespace BoxContent;

// Tests press buttons by scene path. In the screen's own button lists the same three stand in the
// order free, one, ten. The epic paths can be clicked once the epic tab has been selected, as the
// screen starts on the normal one.
constexpr const char* kBtnNormalFree = "Canvas/FormOpenBox/ViewNormal/btnFree";
constexpr const char* kBtnNormalOne = "Canvas/FormOpenBox/ViewNormal/btnOne";
constexpr const char* kBtnNormalTen = "Canvas/FormOpenBox/ViewNormal/btnTen";
constexpr const char* kBtnEpicFree = "Canvas/FormOpenBox/ViewEpic/btnFree";
constexpr const char* kBtnEpicOne = "Canvas/FormOpenBox/ViewEpic/btnOne";
constexpr const char* kBtnEpicTen = "Canvas/FormOpenBox/ViewEpic/btnTen";
constexpr const char* kBtnEpicTab = "Canvas/FormOpenBox/Tabs/btnTabEpic";

// A single opening's whole timeline.
double SingleOpening(const OpenBoxControl& b) { return BoxWorld::UntilShown(b) + kShowRewardSeconds + 0.05; }

TEST(BoxScreen, EachTabShowsItsPricesOddsAndTheFreeButtonWhileBoxesAreOwned) {
    struct Case {
        int normalOwned, epicOwned;
    };
    // One run owns no boxes and the other owns 1 and 3, different numbers so that a label reading
    // the wrong box type's count would be noticed.
    for (const Case c : {Case{0, 0}, Case{1, 3}}) {
        SCOPED_TRACE(c.normalOwned);
        BoxWorld w({{"CountBoxNormal", c.normalOwned}, {"CountBoxEpic", c.epicOwned}});
        w.OpenBoxScreen();
        FormOpenBox& f = w.boxes();
        EXPECT_EQ(f.lstTabSelect[0]->sprite, "tab_selected");
        EXPECT_EQ(f.lstTabSelect[1]->sprite, "tab_normal");
        EXPECT_TRUE(f.lst_ObjBox[0]->activeSelf());
        EXPECT_FALSE(f.lst_ObjBox[1]->activeSelf());
        EXPECT_EQ(w.Label(f.lst_BtnOpenNorBox[1]), "300");
        EXPECT_EQ(w.Label(f.lst_BtnOpenNorBox[2]), "2700");
        // The six labels sum to 100%, and so do the epic ones below.
        const std::vector<std::string> normalOdds{"60%", "10%", "5.2%", "5.2%", "19.5%", "0.1%"};
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(f.txtPercent[i]->text, normalOdds[i]);
        // The free and the single paid button take turns: owning a box shows the first and hides
        // the second. The tenfold button shows in both cases.
        EXPECT_EQ(w.Shown(f.lst_BtnOpenNorBox[0]), c.normalOwned > 0);
        EXPECT_EQ(w.Shown(f.lst_BtnOpenNorBox[1]), c.normalOwned == 0);
        EXPECT_TRUE(w.Shown(f.lst_BtnOpenNorBox[2]));
        if (c.normalOwned > 0) {
            EXPECT_EQ(w.Label(f.lst_BtnOpenNorBox[0]), "OPEN 1/1");
        }

        ASSERT_TRUE(w.Click(kBtnEpicTab));
        EXPECT_EQ(f.lstTabSelect[1]->sprite, "tab_selected");
        EXPECT_FALSE(f.lst_ObjBox[0]->activeSelf());
        EXPECT_EQ(w.Label(f.lstBtnOpenEpicBox[1]), "30");
        EXPECT_EQ(w.Label(f.lstBtnOpenEpicBox[2]), "270");
        const std::vector<std::string> epicOdds{"50%", "10%", "9%", "9%", "20%", "2%"};
        // Both tabs share the same six text fields, so switching tabs has to fill them again.
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(f.txtPercent[i]->text, epicOdds[i]);
        EXPECT_EQ(w.Shown(f.lstBtnOpenEpicBox[0]), c.epicOwned > 0);
        EXPECT_EQ(w.Shown(f.lstBtnOpenEpicBox[1]), c.epicOwned == 0);
        if (c.epicOwned > 0) {
            // The first number is the one box used per press and the second the boxes owned, here
            // 3.
            EXPECT_EQ(w.Label(f.lstBtnOpenEpicBox[0]), "OPEN 1/3");
        }
    }
}

// A free opening uses a box and no currency; the tab then offers the paid opening.
TEST(BoxScreen, AFreeOpeningUsesOneBoxAndNoCurrency) {
    // A null tab means that the view is already showing when the screen opens.
    struct Case {
        const char* tab;
        const char* button;
        const char* key;
        int kind;
    };
    const Case cases[] = {{nullptr, kBtnNormalFree, "CountBoxNormal", kNormalOnce}, {kBtnEpicTab, kBtnEpicFree, "CountBoxEpic", kEpicOnce}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        BoxWorld w({{"CountBoxNormal", 1}, {"CountBoxEpic", 1}});
        w.OpenBoxScreen();
        if (c.tab) {
            ASSERT_TRUE(w.Click(c.tab));
        }
        const int coins = w.store().Coin(), gems = w.store().Gem();
        w.Script({0.75, 0.2, 5}); // shirt 5 (group A on either box)
        ASSERT_TRUE(w.Click(c.button));
        // The box is used up and the shirt granted at the press, before any animation has run.
        EXPECT_EQ(w.Stored(c.key), 0);
        EXPECT_TRUE(w.box(c.kind).gameObject().activeSelf());
        EXPECT_TRUE(w.Owned(ItemCategory::Shirt, 5));
        EXPECT_EQ(w.store().Coin(), coins);
        EXPECT_EQ(w.store().Gem(), gems);
        // The buttons are checked after the full timeline, because the opening panel takes every
        // tap until then.
        w.Advance(SingleOpening(w.box(c.kind)));
        EXPECT_FALSE(w.box(c.kind).gameObject().activeSelf());
        const bool epic = c.kind == kEpicOnce;
        // The last box is gone, so the free button must disappear.
        EXPECT_FALSE(w.Shown((epic ? w.boxes().lstBtnOpenEpicBox : w.boxes().lst_BtnOpenNorBox)[0]));
        EXPECT_TRUE(w.Reachable(epic ? kBtnEpicOne : kBtnNormalOne)) << "the paid opening in its place";
    }
}

// Paid openings take the price from the balance and never touch the boxes owned.
TEST(BoxScreen, PaidOpeningsTakeThePriceAndLeaveTheBoxCounts) {
    // One of the two prices is 0 in each case, which also checks that the other currency is left
    // alone.
    struct Case {
        const char* button;
        int kind;
        int coinPrice, gemPrice;
    };
    const Case cases[] = {
        {kBtnNormalOne, kNormalOnce, 300, 0}, {kBtnNormalTen, kNormalTen, 2700, 0}, {kBtnEpicOne, kEpicOnce, 0, 30}, {kBtnEpicTen, kEpicTen, 0, 270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        BoxWorld w({{"Coins", 5000}, {"Gems", 500}});
        w.OpenBoxScreen();
        // The epic kinds come after the normal ones, so this comparison tells which tab is needed.
        if (c.kind >= kEpicOnce) {
            ASSERT_TRUE(w.Click(kBtnEpicTab));
        }
        std::vector<double> items;
        // Coins or gems won would be credited at the press and hide the price in the balance. Ten
        // different shirts, 5 to 14, also avoid duplicates, which pay coins.
        for (int n = 0; n < 10; ++n) items.insert(items.end(), {0.75, 0.2, 5.0 + n}); // shirts, no currency
        w.Script(items);
        ASSERT_TRUE(w.Click(c.button));
        // The tenfold normal opening, for example, leaves 5000 - 2700 = 2300 coins.
        EXPECT_EQ(w.store().Coin(), 5000 - c.coinPrice);
        EXPECT_EQ(w.store().Gem(), 500 - c.gemPrice);
        EXPECT_EQ(w.store().CountBoxNormal(), 0);
        EXPECT_EQ(w.store().CountBoxEpic(), 0);
        EXPECT_TRUE(w.box(c.kind).gameObject().activeSelf());
        // A single opening uses three of the thirty numbers, and the rest must not feed the next
        // case.
        plat::Random::ClearScript();
    }
}

TEST(BoxScreen, ShortOfCurrencyOpensTheNotEnoughPopupAndChangesNothing) {
    struct Case {
        const char* button;
        bool epic;
        int currency;
    };
    // The last field is the currency the popup reports as short, 0 for coins and 1 for gems.
    const Case cases[] = {{kBtnNormalOne, false, 0}, {kBtnNormalTen, false, 0}, {kBtnEpicOne, true, 1}, {kBtnEpicTen, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both balances are one below the single price, 299 against 300 and 29 against 30, so the
        // comparison is tested right at its edge.
        BoxWorld w({{"Coins", 299}, {"Gems", 29}});
        w.OpenBoxScreen();
        if (c.epic) {
            ASSERT_TRUE(w.Click(kBtnEpicTab));
        }
        const int shortSounds = w.Plays("notEnoughCoinGem");
        ASSERT_TRUE(w.Click(c.button));
        EXPECT_TRUE(w.notEnough().isOpened);
        EXPECT_EQ(w.notEnough().id, c.currency);
        EXPECT_EQ(w.Plays("notEnoughCoinGem"), shortSounds + 1);
        EXPECT_EQ(w.store().Coin(), 299);
        EXPECT_EQ(w.store().Gem(), 29);
        // A refused opening must not count towards the achievements either.
        EXPECT_EQ(w.store().TimesOpenNormalBox() + w.store().TimesOpenEpicBox(), 0);
        EXPECT_FALSE(w.boxes().IsOpening());
        EXPECT_FALSE(w.boxes().pnOpenBox->activeSelf());
    }
}

// The lifetime counters, the achievements they reveal and the event of each opening kind.
TEST(BoxScreen, OpeningsCountRevealTheirAchievementsAndReportTheirEvents) {
    struct Case {
        int kind;
        int before, after;
        std::vector<int> revealed; // of 46..51
        const char* event;
    };
    // Normal openings reveal 46, 47 and 48 at 5, 10 and 50, and epic ones 49, 50 and 51 at the
    // same counts. A tenfold opening can jump over thresholds: 4 + 10 = 14 reveals two at once,
    // while 39 + 10 = 49 stops short of the third.
    const Case cases[] = {
        {kNormalOnce, 3, 4, {}, "Open_Normal_Box"},
        {kNormalOnce, 4, 5, {46}, "Open_Normal_Box"},
        {kNormalTen, 4, 14, {46, 47}, "Open_x10_Normal_Box"},
        {kNormalOnce, 49, 50, {46, 47, 48}, "Open_Normal_Box"},
        {kNormalTen, 39, 49, {46, 47}, "Open_x10_Normal_Box"},
        {kEpicOnce, 4, 5, {49}, "Open_Epic_Box"},
        {kEpicTen, 0, 10, {49, 50}, "Open_x10_Epic_Box"},
        {kEpicTen, 40, 50, {49, 50, 51}, "Open_x10_Epic_Box"},
    };
    for (const Case& c : cases) {
        const bool epic = c.kind >= kEpicOnce;
        SCOPED_TRACE(testing::Message() << c.event << " from " << c.before);
        // Just the counter is stored, not the earlier reveals, so going from 49 to 50 must reveal
        // 46 and 47 along with 48.
        BoxWorld w({{epic ? "timesOpenEpicBox" : "timesOpenNormalBox", c.before}});
        w.OpenBoxScreen();
        // Called directly, the opening takes no payment, so the case needs neither boxes nor
        // currency. The reward does not matter here and is left unscripted.
        w.boxes().OpenBoxOne(c.kind);
        EXPECT_EQ(epic ? w.store().TimesOpenEpicBox() : w.store().TimesOpenNormalBox(), c.after);
        EXPECT_EQ(epic ? w.store().TimesOpenNormalBox() : w.store().TimesOpenEpicBox(), 0);
        // All six are checked in each case, so an opening that reveals the other box type's
        // achievements fails.
        for (int a = 46; a <= 51; ++a) {
            const bool expected = std::find(c.revealed.begin(), c.revealed.end(), a) != c.revealed.end();
            EXPECT_EQ(w.Stored(StoredKeys::PatternKey(StoredKeys::AchievementReveal, a)) == 1, expected) << "achievement " << a;
        }
        // Calling back() on an empty list is undefined, so the test stops here if no event was
        // logged.
        ASSERT_FALSE(w.services().loggedEvents.empty());
        EXPECT_EQ(w.services().loggedEvents.back(), c.event);
    }
}

// The single opening's timeline, the box figure's animations and the music's duck.
TEST(BoxScreen, TheSingleOpeningTimelineAndTheMusicDuck) {
    BoxWorld w({{"CountBoxNormal", 1}});
    w.OpenBoxScreen();
    const float volume = w.music().volume();
    OpenBoxControl& box = w.box(kNormalOnce);
    const int opens = w.Plays("openBox");
    ASSERT_TRUE(w.Click(kBtnNormalFree));
    EXPECT_TRUE(w.boxes().pnOpenBox->activeSelf());
    EXPECT_EQ(w.Plays("openBox"), opens + 1);
    // The screen keeps the volume from before the duck, which is the level to return to at the
    // end.
    EXPECT_FLOAT_EQ(w.boxes().volumeCurrent, volume);
    EXPECT_EQ(w.Animation(kNormalOnce), "start");
    // These 0.02 seconds carry through the later steps: the next one adds kStartSeconds -
    // kDuckSeconds, which puts the clock at kStartSeconds + 0.02, just past each change instead of
    // on it.
    w.Advance(kDuckSeconds + 0.02);
    EXPECT_FLOAT_EQ(w.music().volume(), kDuckVolume);
    w.Advance(kStartSeconds - kDuckSeconds);
    EXPECT_EQ(w.Animation(kNormalOnce), "idle");
    w.Advance(box.timeToOpen);
    EXPECT_EQ(w.Animation(kNormalOnce), "open");
    EXPECT_FALSE(box.skeletonData->freeze);
    w.Advance(kOpenSeconds);
    // Once open, the figure goes back to its looping start animation but frozen, so it stands
    // still while the reward is on show.
    EXPECT_EQ(w.Animation(kNormalOnce), "start");
    EXPECT_TRUE(box.skeletonData->state().GetCurrent(0)->loop);
    EXPECT_TRUE(box.skeletonData->freeze);
    w.Advance(kShowRewardSeconds);
    EXPECT_FALSE(box.gameObject().activeSelf());
    // The freeze must be lifted when the box is put away, or its next opening would not animate.
    EXPECT_FALSE(box.skeletonData->freeze);
    EXPECT_FALSE(w.boxes().pnOpenBox->activeSelf());
    for (const auto& d : box.lstGift) EXPECT_FALSE(d->activeSelf());
    // The music starts to come back when the reward leaves, so its fade is waited for separately.
    w.Advance(kMusicBackSingle + 0.02);
    EXPECT_FLOAT_EQ(w.music().volume(), volume);
}

// The real screen covers the menu: none of the menu's buttons takes a tap while it is open.
TEST(BoxScreen, TheBoxScreenBlocksTheMenuBeneathIt) {
    BoxWorld w;
    w.OpenBoxScreen();
    EXPECT_FALSE(w.Reachable("Canvas/FormMenu/btnPlay"));
    EXPECT_FALSE(w.Reachable("Canvas/FormMenu/ColumnRight/btnShop"));
    ASSERT_TRUE(w.Click("Canvas/FormOpenBox/btnBack"));
    // The screen needs time to close before the menu's buttons can take taps again.
    w.Advance(0.8);
    EXPECT_FALSE(w.boxes().isOpened);
    EXPECT_TRUE(w.Reachable("Canvas/FormMenu/btnPlay"));
}

// Menu -> boxes -> a free opening -> back -> the shop shows the won shirt as owned.
TEST(BoxScreen, ThroughClicksAFreeBoxsItemIsOwnedInTheShop) {
    BoxWorld w({{"CountBoxNormal", 1}});
    w.OpenBoxScreen();
    w.Script({0.75, 0.2, 5});
    ASSERT_TRUE(w.Click(kBtnNormalFree));
    // The back button is covered while the box opens, so the whole timeline has to pass before it
    // can be clicked.
    w.Advance(SingleOpening(w.box(kNormalOnce)));
    ASSERT_TRUE(w.Click("Canvas/FormOpenBox/btnBack"));
    w.Advance(0.8);
    ASSERT_TRUE(w.Click("Canvas/FormMenu/ColumnRight/btnShop"));
    w.Advance(0.8);
    // This tab holds the shirt list, where the won item is looked up.
    ASSERT_TRUE(w.Click("Canvas/FormShop/Tabs/btnTab1"));
    w.Advance(0.5);
    const ItemShop& row = *w.shop().Row(ItemCategory::Shirt, 5);
    EXPECT_FALSE(row.btnBuy->gameObject().activeSelf()) << "owned: nothing to buy";
    // The select button of the same row must take a tap, so the won shirt can be put on and not
    // just seen.
    EXPECT_TRUE(w.Reachable("Canvas/FormShop/Lists/lstshirt/Content/item5/btnSelect"));
}

} // namespace
