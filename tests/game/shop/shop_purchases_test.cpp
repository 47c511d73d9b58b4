// Single purchases in the costume shop through the buy popup, full costumes, the tutorial's free
// purchase, the purchase achievements, and the unlock videos with their progress and notices.
#include <gtest/gtest.h>

#include "core/achievement.hpp"
#include "screens/form_tutorial.hpp"
#include "shop/popup_buy_success.hpp"
#include "shop/popup_not_enough.hpp"
#include "shop/popup_show_notify.hpp"
#include "tests/game/shop/shop_world.hpp"

namespace shop_test {
namespace {

using C = ItemCategory;

// The inherited constructor lets a case pass saved preferences, such as the tutorial step;
// ShopWorld puts its defaults in front of them and starts the game before the test body runs.
struct Purchase : ShopWorld {
    using ShopWorld::ShopWorld;
    PopupBuyCostume& popup() { return *shop().popupBuyCostume; }
    PopupNotEnough& notEnough() { return *hub().popupNotEnough; }
    // The row's buy button, then the popup's buy button.
    void Buy(C category, int index) {
        // A failed ASSERT returns from Buy alone, not from the test that called it, so the
        // caller's expectations still run and report after a failure here.
        ItemShop* row = shop().Row(category, index);
        ASSERT_NE(row, nullptr);
        shop().BuySingleItem(row);
        // Game time passes between the two presses, and the check after it makes sure that
        // OnClickBuy acts on an open popup for this row.
        Advance(0.4);
        ASSERT_TRUE(popup().isOpened);
        popup().OnClickBuy();
    }
};

TEST(ShopPurchase, ACoinRowIsBoughtWithEnoughCoinsAndRefusedWithOneTooFew) {
    // The two balances sit on either side of the price of 350, so the comparison must be "at
    // least", not "more than". Each gets a fresh world, because a purchase leaves the shirt owned
    // and the counters moved.
    for (const int coins : {349, 350}) {
        SCOPED_TRACE(coins);
        Purchase w;
        w.store().SetCoin(coins);
        w.store().SetGem(40);
        // The purchase counter starts from a known 0, so that it can be compared with 1 after a
        // sale and 0 after a refusal.
        w.store().SetTimesBuyItems(0);
        w.OpenShop();
        // The balances and results below are worked out from a price of 350. If the price list
        // changes, the test stops here rather than failing further down for an unclear reason.
        ASSERT_EQ(w.shop().Row(C::Shirt, 2)->txt_Price->text, "350");
        w.Buy(C::Shirt, 2);
        // With 350 coins the sale leaves 350 - 350 = 0. With 349 nothing may be taken, so the
        // balance stays 349, and the 40 gems are untouched in both runs.
        const bool enough = coins >= 350;
        EXPECT_EQ(w.Owned(C::Shirt, 2), enough);
        EXPECT_EQ(w.store().Coin(), enough ? 0 : 349);
        EXPECT_EQ(w.store().Gem(), 40);
        EXPECT_EQ(w.notEnough().isOpened, !enough);
        if (!enough) {
            // The one not-enough popup serves both currencies and tells them apart by id: 0 when
            // coins are short, 1 when gems are.
            EXPECT_EQ(w.notEnough().id, 0);
            EXPECT_EQ(w.notEnough().txtTitle->text, "NOT ENOUGH COINS!\n Do you want to earn more?");
        }
        EXPECT_EQ(w.popup().isOpened, !enough) << "the buy popup stays open when short";
        EXPECT_EQ(w.shop().popUpCart->popupBuySuccess->isOpened, enough);
        EXPECT_EQ(w.store().TimesBuyItems(), enough ? 1 : 0);
        if (enough) {
            // Buying also selects the shirt in the shop, without a separate press on the row.
            EXPECT_EQ(w.shop().idShirt, 2);
            EXPECT_FALSE(w.shop().Row(C::Shirt, 2)->btnBuy->gameObject().activeSelf()) << "an owned row loses its buttons";
            // Ownership has to reach the saved preferences as well as the flags in memory that
            // Owned reads.
            EXPECT_EQ(plat::PlayerPrefs::GetInt("ShirtData_2", 0), 1);
        }
    }
}

TEST(ShopPurchase, AGemRowTakesGemsAndLeavesTheCoinsAlone) {
    // The same two edges as for coins, but here the 5000 coins could pay the price many times
    // over. A gem row that fell back on coins would show up as a changed coin balance.
    for (const int gems : {349, 350}) {
        SCOPED_TRACE(gems);
        Purchase w;
        w.store().SetCoin(5000);
        w.store().SetGem(gems);
        w.OpenShop();
        // The flag on the row decides the currency; the amount is still the 350 of the shirt's
        // price.
        w.shop().Row(C::Shirt, 2)->isBuybyGem = true;
        w.Buy(C::Shirt, 2);
        const bool enough = gems >= 350;
        EXPECT_EQ(w.store().Coin(), 5000);
        EXPECT_EQ(w.store().Gem(), enough ? 0 : 349);
        EXPECT_EQ(w.Owned(C::Shirt, 2), enough);
        EXPECT_EQ(w.notEnough().isOpened, !enough);
        if (!enough) {
            EXPECT_EQ(w.notEnough().id, 1);
        }
    }
}

// At the tutorial's purchase step a coin row is paid when the coins cover it and free when they
// do not, a gem row is free; at any other step the short balance opens the not-enough popup.
TEST(ShopPurchase, AtTheTutorialsPurchaseStepACoinRowIsPaidWhenAffordableElseFreeAndTheStepMovesOn) {
    // Each case names the state before the purchase and the balances after it. At step 18, 500
    // coins pay the price and leave 150, while 100 coins stay 100 and the shirt is still handed
    // over. The gem row has 500 gems, enough to pay, and keeps them all, so it is free because of
    // the step and not because of a shortage.
    const struct {
        int step;
        bool gemRow;
        int coins, gems;
        int coinsAfter, gemsAfter;
        bool bought;
    } cases[] = {
        {18, false, 100, 0, 100, 0, true},   // short: free
        {18, false, 500, 0, 150, 0, true},   // affordable: paid
        {18, false, 350, 0, 0, 0, true},     // exactly the price
        {18, true, 500, 500, 500, 500, true}, // a gem row is free
        {25, false, 100, 0, 100, 0, false},  // no tutorial: not enough
    };
    for (const auto& c : cases) {
        // The sum binds tighter than the stream operator, so the label shows coins and gems added
        // together: the gem case reads "step 18 gems 1000".
        SCOPED_TRACE(testing::Message() << "step " << c.step << (c.gemRow ? " gems " : " coins ") << c.coins + c.gems);
        Purchase w({{"TutorialStep", c.step}});
        // The live step is set as well as the saved one, so both agree when the purchase is made,
        // whatever start-up did with the saved value.
        w.hub().formTutorial->idTut = c.step;
        w.store().SetCoin(c.coins);
        w.store().SetGem(c.gems);
        w.OpenShop();
        ASSERT_EQ(w.shop().Row(C::Shirt, 2)->txt_Price->text, "350");
        w.shop().Row(C::Shirt, 2)->isBuybyGem = c.gemRow;
        w.Buy(C::Shirt, 2);
        EXPECT_EQ(w.Owned(C::Shirt, 2), c.bought);
        EXPECT_EQ(w.store().Coin(), c.coinsAfter);
        EXPECT_EQ(w.store().Gem(), c.gemsAfter);
        // A free purchase must not open the not-enough popup on its way, even though the balance
        // is below the price.
        EXPECT_EQ(w.notEnough().isOpened, !c.bought);
        // The step moves from 18 to 19 both in the form and in the saved preferences, so the
        // tutorial would go on from the same place after a restart. Step 25 stays as it is in
        // both.
        EXPECT_EQ(w.hub().formTutorial->idTut, c.step == 18 ? 19 : c.step);
        EXPECT_EQ(plat::PlayerPrefs::GetInt("TutorialStep", 0), c.step == 18 ? 19 : c.step);
    }
}

TEST(ShopPurchase, ARowNotForSaleNeverPays) {
    Purchase w;
    // The balance is far above the prices the other tests use, so a refusal here can't come from a
    // lack of coins.
    w.store().SetCoin(50000);
    w.OpenShop();
    ItemShop* row = w.shop().Row(C::Shirt, 36);
    ASSERT_TRUE(row->isNotBuy);
    // The purchase is called directly, without the buy button and the popup. The refusal must
    // therefore come from the purchase itself and not from a button that is hidden.
    w.shop().BuySingleItemFollowPopup(row);
    EXPECT_EQ(w.store().Coin(), 50000);
    EXPECT_FALSE(w.Owned(C::Shirt, 36));
}

// A price below 0 (an unlock-video discount larger than the price) used to be shown and paid as
// a negative amount, adding coins.
TEST(ShopPurchase, APriceBelowZeroIsShownAsZeroAndAddsNoCoins) {
    Purchase w;
    w.store().SetCoin(100);
    // Both prices go into the price list before the shop opens, and the captions are read after
    // it, so the rows have to turn -50 into "0" when they are filled.
    w.SetPrice(C::Hat, 4, -50);
    w.SetPrice(C::Gun, 0, -50);
    w.OpenShop();
    EXPECT_EQ(w.shop().Row(C::Hat, 4)->txt_Price->text, "0");
    EXPECT_EQ(w.shop().Row(C::Gun, 0)->txt_Price->text, "0");
    // The caption is forced back to a negative amount to test the payment apart from the display.
    // Taking -50 from 100 would give 150; the purchase must count it as 0, leaving 100, and still
    // hand over the hat.
    w.shop().Row(C::Hat, 4)->txt_Price->text = "-50";
    w.Buy(C::Hat, 4);
    EXPECT_TRUE(w.Owned(C::Hat, 4));
    EXPECT_EQ(w.store().Coin(), 100);
}

TEST(ShopPurchase, TheTenthTwentiethAndFiftiethPurchasesRevealTheirAchievements) {
    // An achievement is revealed by the purchase that lands exactly on its number. With 9
    // purchases before, the tenth reveals 41; with 10 before, the eleventh reveals nothing. Each
    // case has a fresh world, so no earlier reveal is left over.
    const struct {
        int before;
        int revealed; // -1: none
    } cases[] = {{9, 41}, {10, -1}, {19, 42}, {49, 43}, {50, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Purchase w;
        w.store().SetCoin(1000);
        w.store().SetTimesBuyItems(c.before);
        AchievementList& table = w.store().achieData->lst;
        // The loop below reads entries 41 to 43, so the table needs at least 44 of them to be read
        // within its bounds.
        ASSERT_GT(table.size(), 43u);
        w.OpenShop();
        w.Buy(C::Hat, 4);
        EXPECT_EQ(w.store().TimesBuyItems(), c.before + 1);
        // The ids that must stay hidden are checked along with the expected one. For a case with
        // -1 no id matches, and all three must read 0.
        for (int id : {41, 42, 43}) EXPECT_EQ(table[static_cast<size_t>(id)]->IsRevaled(), id == c.revealed ? 1 : 0) << id;
    }
}

// A bought full costume used to own only the costume: costumes 1 and 2 could not be worn.
TEST(ShopPurchase, ABoughtFullCostumeOwnsItsPartsAndClosingTheShopWearsThem) {
    // The part numbers are written out rather than computed, so the test has its own record of
    // what each costume is made of. A -1 means that the costume has no such part: costumes 1 and 2
    // bring hair but no glasses, costume 4 glasses but no hair.
    const struct {
        int costume;
        int shirt, trousers, shoes, hair, glasses;
    } cases[] = {{1, 33, 28, 31, 35, -1}, {2, 34, 29, 32, 36, -1}, {4, 36, 31, 34, -1, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.costume);
        Purchase w;
        w.store().SetCoin(500);
        // Worn before: the costume's hair (or none), face, accessory and hat 0 replace them.
        w.Own(C::Hair, 5);
        w.Own(C::Face, 3);
        w.Own(C::Acc, 2);
        w.Own(C::Hat, 4);
        w.store().SetIdHair(5);
        w.store().SetIdFace(3);
        w.store().SetIdAcc(2);
        w.store().SetIdHat(4);
        w.OpenShop();
        w.shop().SelectShopItem(9);
        ItemShop* row = w.shop().Row(C::FullCostume, c.costume);
        // The row is made buyable and given a known price, independent of the price list. The
        // purchase is expected to charge what the caption says, so 500 coins become 400.
        row->isNotBuy = false;
        row->txt_Price->text = "100";
        w.shop().BuySingleItemFollowPopup(row);
        EXPECT_EQ(w.store().Coin(), 400);
        EXPECT_TRUE(w.Owned(C::FullCostume, c.costume));
        EXPECT_TRUE(w.Owned(C::Shirt, c.shirt));
        EXPECT_TRUE(w.Owned(C::Trousers, c.trousers));
        EXPECT_TRUE(w.Owned(C::Shoes, c.shoes));
        // The test matters beyond skipping a check: Owned casts the index to size_t, and -1 would
        // become a huge index far outside the list.
        if (c.hair >= 0) {
            EXPECT_TRUE(w.Owned(C::Hair, c.hair));
        }
        if (c.glasses >= 0) {
            EXPECT_TRUE(w.Owned(C::Glass, c.glasses));
        }
        // Ownership is checked before closing and the worn ids after it, since closing the shop is
        // the step that writes the shop's selections to the store.
        w.shop().Close();
        EXPECT_EQ(w.store().IdShirt(), c.shirt);
        EXPECT_EQ(w.store().IdTrous(), c.trousers);
        EXPECT_EQ(w.store().IdShoes(), c.shoes);
        // A costume without hair resets the worn hair to 0 instead of keeping the old one: with
        // costume 4, hair 5 becomes 0.
        EXPECT_EQ(w.store().IdHair(), c.hair >= 0 ? c.hair : 0);
        // For a costume without glasses the test says nothing about which glasses are worn
        // afterwards.
        if (c.glasses >= 0) {
            EXPECT_EQ(w.store().IdGlass(), c.glasses);
        }
        // Face 3, accessory 2 and hat 4 are still owned from the setup, yet the costume takes them
        // off.
        EXPECT_EQ(w.store().IdFace(), 0);
        EXPECT_EQ(w.store().IdAcc(), 0);
        EXPECT_EQ(w.store().IdHat(), 0);
    }
}

TEST(ShopUnlockVideo, EachRowsVideoAsksForItsCategorysRewardAndSelectsTheItem) {
    // The reward id is the link between asking and paying: the same ids 11 to 19 are what the
    // store's RewardSuccessVideo receives once the video has been watched.
    const struct {
        C category;
        int index;
        int rewardId;
    } cases[] = {{C::Gun, 3, 11},   {C::Shirt, 5, 12}, {C::Trousers, 4, 13}, {C::Shoes, 3, 14}, {C::Hair, 2, 15},
                 {C::Face, 3, 16},  {C::Glass, 2, 17}, {C::Acc, 3, 18},      {C::Hat, 6, 19}};
    // One world serves all the rows and no game time passes between them, so each request is made
    // right after the previous one and must still report its own id.
    ShopWorld w;
    w.OpenShop();
    for (const auto& c : cases) {
        SCOPED_TRACE(ItemCatalogue::CategoryName(c.category));
        w.shop().WatchVideoUnlock(c.category, c.index);
        EXPECT_EQ(w.LastVideo(), c.rewardId);
        // The shop has to remember the item, because the reward id names just the category. When
        // the grant arrives, this target tells it which item of that category to unlock or
        // discount.
        EXPECT_EQ(w.shop().VideoTarget(c.category), c.index);
        EXPECT_EQ(w.shop().Selection(c.category), c.index);
    }
}

TEST(ShopUnlockVideo, RowsShowTheirVideoProgress) {
    ShopWorld w;
    // The counts, the ownership and the price are all put in place before the shop opens, so the
    // rows are checked as they are filled on opening.
    plat::PlayerPrefs::SetInt("timesWatchVideoGun_id_2", 1);
    plat::PlayerPrefs::SetInt("watchVideoUnlockHat_id_6", 0);
    w.Own(C::Gun, 3);
    // 9999 lies above the 8999 limit, which marks the hat as not for sale; its progress then reads
    // as complete.
    w.SetPrice(C::Hat, 7, 9999);
    w.OpenShop();
    ItemShop& gun = *w.shop().Row(C::Gun, 2);
    EXPECT_EQ(gun.txtProcess->text, "1/4");
    EXPECT_FLOAT_EQ(gun.imgProcess->fillAmount, 0.25f);
    // The progress text counts up while this caption counts down: 1 of 4 watched fills a quarter
    // of the bar and leaves 4 - 1 = 3 videos.
    EXPECT_EQ(gun.txtTimesVideo->text, "3 Video");
    EXPECT_EQ(gun.txt_Price->text, "1000");
    EXPECT_EQ(w.shop().Row(C::Gun, 3)->txtProcess->text, "4/4") << "an owned gun shows its goal reached";
    ItemShop& hat = *w.shop().Row(C::Hat, 6);
    // A costume part has a goal of one video, so an unwatched one shows 0/1 and has 1 left.
    EXPECT_EQ(hat.txtProcess->text, "0/1");
    EXPECT_EQ(hat.txtTimesVideo->text, "1 Video");
    EXPECT_EQ(w.shop().Row(C::Hat, 7)->txtProcess->text, "1/1") << "priced above 8999";
    EXPECT_EQ(w.shop().Row(C::Hat, 0)->txtProcess->text, "1/1") << "owned";
}

// Rows that are not for sale used to carry a captionless video button whose video owned a
// special-mission part, or only lowered the price of a gun that is never sold.
TEST(ShopUnlockVideo, OnlyRowsThatVideosCanWinCarryTheVideoButton) {
    const struct {
        const char* what;
        C category;
        int index;
        bool video;
    } cases[] = {
        {"a gun with a video goal", C::Gun, 3, true},     {"costume gun 16", C::Gun, 16, false},
        {"costume gun 17", C::Gun, 17, false},            {"a gun without a goal", C::Gun, 5, false},
        {"a buyable hat", C::Hat, 6, true},               {"a hat priced as not for sale", C::Hat, 7, false},
        {"an owned hat", C::Hat, 0, false},               {"costume-only trousers", C::Trousers, 30, false},
    };
    ShopWorld w;
    w.SetPrice(C::Hat, 7, 9999);
    // A goal of 0 means that no number of videos wins the gun. It is set before the shop opens, so
    // that the row is filled without a button.
    w.data().lstTimesWatchVideoUnlockGun[5] = 0;
    w.OpenShop();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ItemShop& row = *w.shop().Row(c.category, c.index);
        EXPECT_EQ(row.btnVideo->gameObject().activeSelf(), c.video);
        // Rows that do have the button stop here. Starting a real video in this shared world would
        // leave it showing, and the -1 expected for the later rows would no longer hold.
        if (c.video) continue;
        w.shop().WatchVideoUnlock(c.category, c.index); // as a stale press would
        EXPECT_EQ(w.LastVideo(), -1) << "no video for a row videos cannot win";
    }
    // The gun selection fills rows of its own, so the same rule is checked there too, once for a
    // gun without the button and once for a gun with it.
    w.guns().Open();
    w.Advance(0.5);
    EXPECT_FALSE(w.guns().Row(16)->btnVideo->gameObject().activeSelf()) << "nor on the gun screen";
    EXPECT_TRUE(w.guns().Row(3)->btnVideo->gameObject().activeSelf());
}

// The unlock notice used to announce "Default UNLOCKED!" for every costume part.
TEST(ShopUnlockVideo, AShirtWonByItsVideoIsAnnouncedByNameThroughClicks) {
    ShopWorld w;
    w.OpenShop();
    // The shirt tab has to be opened first, so that the row's button is on show when the click
    // looks for it. The tab number comes from the catalogue rather than being written out.
    ASSERT_TRUE(w.Click("Canvas/FormShop/Tabs/btnTab" + std::to_string(ItemCatalogue::ShopTab(C::Shirt))));
    ASSERT_TRUE(w.Click("Canvas/FormShop/Lists/lstshirt/Content/item5/btnVideo"));
    ASSERT_GE(w.LastVideo(), 0);
    w.Advance(6.5); // the whole video; the card closes at its end
    EXPECT_TRUE(w.Owned(C::Shirt, 5));
    // The notice belongs to the gun selection form, even when the video was asked for in the
    // costume shop.
    PopupShowNotify& notice = *w.guns().popUpShowNotify;
    ASSERT_TRUE(notice.isOpened);
    EXPECT_EQ(notice.txtName->text, "SHIRT 5");
}

// Watched writes a video count straight into the saved preferences, so a test can stand at any
// point of the progress without playing videos.
struct Notice : ShopWorld {
    PopupShowNotify& popup() { return *guns().popUpShowNotify; }
    void Watched(const std::string& key, int n) { plat::PlayerPrefs::SetInt(key, n); }
};

TEST(ShopUnlockVideo, AGunsVideosShowHalfTheGoalOneMoreAndThenOwnIt) {
    // With a goal of 4, one video shows nothing, two are half, three are one short, and four win
    // the gun. With a goal of 2, the first video is both half and one short, and the half message
    // is the one shown. With a goal of 1, the first video wins at once, with no message in
    // between.
    const struct {
        int goal, watched;
        std::string title; // "" and success: owned
        bool success;
    } cases[] = {
        {4, 1, "", false},
        {4, 2, "You have reached half the goal. Please continue it.", false},
        {4, 3, "Watch more 1 video to get this gun. Please continue it.", false},
        {4, 4, "", true},
        {2, 1, "You have reached half the goal. Please continue it.", false},
        {2, 2, "", true},
        {1, 1, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.goal) + " " + std::to_string(c.watched));
        Notice w;
        w.OpenShop();
        // The goal is changed after the shop has opened, so ShowNotifyProcess must read the goal
        // and the count when it is called, not values kept from the opening.
        w.data().lstTimesWatchVideoUnlockGun[5] = c.goal;
        w.Watched("timesWatchVideoGun_id_5", c.watched);
        w.guns().ShowNotifyProcess(5);
        EXPECT_EQ(w.popup().isOpened, c.success || !c.title.empty());
        EXPECT_EQ(w.Owned(C::Gun, 5), c.success);
        EXPECT_EQ(w.shop().idGun == 5, false) << "the notice selects nothing";
        if (!c.title.empty()) {
            EXPECT_EQ(w.popup().txtTitle->text, c.title);
        }
        if (c.success) {
            EXPECT_TRUE(w.popup().txtName->gameObject().activeSelf()) << "the success look";
            EXPECT_FALSE(w.popup().objPopup->activeSelf());
            EXPECT_EQ(w.popup().txtName->text, ShopContent::kGunNames[5]);
            // The notice is raised on the gun selection form, but the shop's own row for the gun
            // must be brought up to date with it.
            EXPECT_FALSE(w.shop().Row(C::Gun, 5)->btnBuy->gameObject().activeSelf());
            EXPECT_EQ(w.store().IdGun() == 5, false) << "nor equips";
        }
    }
}

TEST(ShopUnlockVideo, AShirtsFirstVideoOwnsItWithTheSuccessLookNamingIt) {
    Notice w;
    w.OpenShop();
    // Selecting an unowned shirt puts it on the to-buy list, which gives the count of 1 that is
    // compared again after the notice.
    w.shop().SelectShirt(5); // unowned: on the to-buy list
    ASSERT_EQ(w.shop().countItemBuy, 1);
    w.Watched("watchVideoUnlockShirt_id_5", 1);
    // The first argument is the item and the second the kind of part: 1 stands for shirts here,
    // and 8 for hats further down.
    w.guns().ShowNotifyProcessItemCostume(5, 1);
    EXPECT_TRUE(w.Owned(C::Shirt, 5));
    EXPECT_TRUE(w.popup().isOpened);
    EXPECT_EQ(w.popup().txtName->text, "SHIRT 5") << "the notice names the item, not \"Default\"";
    EXPECT_FALSE(w.shop().Row(C::Shirt, 5)->btnVideo->gameObject().activeSelf());
    EXPECT_EQ(w.shop().countItemBuy, 1) << "the notice leaves the to-buy count";
    EXPECT_TRUE(w.shop().checkShirt) << "and the to-buy flag";
    // The popup is shared by all notices, so closing has to undo the success look. Otherwise the
    // hat's progress message below would open with the wrong parts showing.
    w.popup().Close();
    EXPECT_TRUE(w.popup().objPopup->activeSelf()) << "closing returns to the progress look";
    EXPECT_FALSE(w.popup().isCheckSuccess);

    w.Watched("watchVideoUnlockHat_id_6", 0);
    // No video has been watched yet, so the hat stays in the progress look. The expected text ends
    // with a space, unlike the one for guns, and the comparison is exact.
    w.guns().ShowNotifyProcessItemCostume(6, 8);
    EXPECT_EQ(w.popup().txtTitle->text, "You have reached half the goal. Please continue it. ");
    w.popup().Close();
    // An unknown kind still opens the popup, but must not be reported as a success.
    w.guns().ShowNotifyProcessItemCostume(6, 9); // no such part kind
    EXPECT_TRUE(w.popup().isOpened);
    EXPECT_FALSE(w.popup().isCheckSuccess);
}

} // namespace
} // namespace shop_test
