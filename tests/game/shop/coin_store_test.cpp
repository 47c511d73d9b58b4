// The coin and gem store: pack amounts with and without a sale, the free videos' cool-down labels
// (hours fixed at 0) and their checks, stored ends in the past or unreadable, offer visibility by
// the stored flags, every buy button's grant through clicks, the in-round variant releasing the
// revive offer, the back target forgotten on every close, the tabs, and the narrow-screen panels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/anim/tween.hpp"
#include "platform/store/date_time.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_save_me.hpp"
#include "screens/popup_gift.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_shop.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/popup_gift_pack.hpp"
#include "core/utils.hpp"
#include "shop/popup_not_enough.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/road_world.hpp"
#include "tests/support/screen_classes.hpp"

namespace shop_test {
namespace {

using Prefs = plat::PlayerPrefs;
using road_test::RoadWorld;

// Both prefixes end in a slash, so a test appends the path of a button within the page.
constexpr const char* kCoins = "Canvas/FormShopCoin/pageCoins/";
constexpr const char* kGems = "Canvas/FormShopCoin/pageGems/";

// The game after start-up (tutorial done, today's login reward taken); `saved` runs on the fresh
// store before the launch.
struct StoreWorld : RoadWorld {
    // The lambda goes to the base class, so the preferences are written before StartUp runs in the
    // constructor's body. `saved` runs last in it and can therefore replace the tutorial and daily
    // gift values as well as add its own keys.
    explicit StoreWorld(const std::function<void()>& saved = {})
        : RoadWorld([&] {
              Prefs::SetInt("TutorialStep", 25);
              Prefs::SetInt("hasGiftDaily", 1);
              if (saved) saved();
          }) {
        StartUp();
    }
    FormShopCoin& shop() { return *hub().formShopCoin; }
    // From the menu's coin button; returns once the store has faded in.
    void OpenFromMenu() {
        // The tap goes through the menu's own button, so the menu must be showing. A test that has
        // closed it has to bring it back first or open the store directly.
        ASSERT_TRUE(Click("Canvas/FormMenu/CoinBar/btnAdd"));
        Advance(0.65);
        ASSERT_TRUE(shop().isOpened);
    }
    // Writes an end time as the text the store reads back, counted from the world's clock and not
    // the machine's. A negative offset gives an end that has already passed.
    void StoreEnd(const std::string& key, double secondsFromNow) {
        Prefs::SetString(key, world.clock().Now().AddSeconds(secondsFromNow).ToString());
    }
};

// The bonus is a percentage on top of the pack, with any fraction dropped: 15 gems at 12.5 percent
// come to 16.875 and show as 16, while 1000 coins come to exactly 1125. The first row keeps 20
// percent with the sale switched off, to show that the percentage alone changes nothing.
TEST(CoinStore, PackAmountsShowTheSaleBonusWithTheOldAmountOnlyDuringASale) {
    const struct {
        int saleEnable;
        float percent;
        const char* coin0;
        const char* gem0;
        bool oldShown;
    } cases[] = {{0, 20, "1.000", "15", false}, {1, 20, "1.200", "18", true}, {1, 12.5f, "1.125", "16", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.saleEnable) + " at " + std::to_string(c.percent));
        StoreWorld w;
        // The sale is set up before the store opens, since the labels are read straight after the
        // opening.
        w.services().saleEnable = c.saleEnable;
        w.services().propo_sale = c.percent;
        w.OpenFromMenu();
        EXPECT_EQ(w.shop().lst_TextCoinPack[0]->text, c.coin0);
        EXPECT_EQ(w.shop().lst_TextGemPack[0]->text, c.gem0);
        EXPECT_EQ(w.shop().lst_OldPrice[0]->activeSelf(), c.oldShown);
        EXPECT_EQ(w.shop().lstOldPriceGem[0]->activeSelf(), c.oldShown);
        if (c.oldShown) {
            EXPECT_EQ(w.shop().lst_TextCoinOld[0]->text, "1.000");
            EXPECT_EQ(w.shop().lst_TextGemOld[0]->text, "15");
        }
        // The largest coin pack checks the same sum on a six-digit amount: 160000 becomes 192000
        // at 20 percent and 180000 at 12.5.
        EXPECT_EQ(w.shop().lst_TextCoinPack[6]->text, c.saleEnable ? (c.percent == 20 ? "192.000" : "180.000") : "160.000");
    }
}

// The end is 90.5 s ahead but the countdown starts from 90, the half second being dropped. One
// step takes it just under 90, so the label reads 1:29; 30 s later it is just under 60 and reads
// 0:59; another 60 s carries it past the end.
TEST(CoinStore, ACoolDownNinetyAndAHalfSecondsAheadReadsZeroOneTwentyNineAndEndsClearingItsKey) {
    for (const bool gem : {false, true}) {
        SCOPED_TRACE(gem ? "gem video" : "coin video");
        const std::string key = gem ? "WatchedVideo_ShopGems" : "Watchedvideo_Shop";
        StoreWorld w;
        w.StoreEnd(key, 90.5);
        // The menu is closed by hand and the store opened directly, so that the countdown can be
        // read at the moment of opening. OpenFromMenu would return only after the fade, with time
        // already run off.
        w.hub().formMenu->Close();
        w.Advance(0.35);
        w.shop().Open();
        VideoCooldown& cd = gem ? w.shop().gemCooldown : w.shop().coinCooldown;
        EXPECT_FLOAT_EQ(cd.countdown, 90) << "whole seconds at the opening";
        w.Step();
        EXPECT_TRUE(cd.badge->activeSelf());
        EXPECT_EQ(cd.label->text, "0:01:29");
        w.Advance(30);
        EXPECT_EQ(cd.label->text, "0:00:59");
        w.Advance(60);
        EXPECT_FALSE(cd.badge->activeSelf()) << "hidden at 0";
        // The fallback "x" differs from the expected text, so a key that was missing altogether
        // would fail this check.
        EXPECT_EQ(Prefs::GetString(key, "x"), "");
    }
}

// 4000 s is 1 hour, 6 minutes and 40 seconds. After one step just under that remains, so 3999
// whole seconds are shown: 66 minutes and 39 seconds, with 66 modulo 60 giving 6 and the hour left
// out of the label.
TEST(CoinStore, ACoolDownLongerThanAnHourShowsZeroHoursAndTheMinutesModuloSixty) {
    StoreWorld w;
    w.services().timeWatchVideoShopCoin = 4000;
    w.services().timeWatchVideoShopGem = 4000;
    w.OpenFromMenu();
    w.shop().SetTimeVideoCoin(); // what the video grant calls
    w.shop().SetTimeVideoGem();
    w.Step();
    EXPECT_EQ(w.shop().coinCooldown.label->text, "0:06:39");
    EXPECT_EQ(w.shop().gemCooldown.label->text, "0:06:39");
    // The stored end keeps the full 4000 s, hour included; only the label loses it. The comparison
    // is exact to the tick, so it relies on the world's clock reading the same after the step as
    // when the end was stored.
    EXPECT_EQ(plat::DateTime::Parse(Prefs::GetString("Watchedvideo_Shop", ""))->Ticks(), w.world.clock().Now().AddSeconds(4000).Ticks());
}

TEST(CoinStore, AStoredCoolDownInThePastOrUnreadableMeansNoneAndIsClearedAtOpening) {
    for (const std::string& stored : {std::string("past"), std::string("tomorrow, maybe")}) {
        SCOPED_TRACE(stored);
        StoreWorld w;
        // "past" is only a marker for this test and is replaced by a real time 5 s back. The other
        // text is stored as it stands, to be something that does not parse as a date.
        if (stored == "past") w.StoreEnd("Watchedvideo_Shop", -5);
        else Prefs::SetString("Watchedvideo_Shop", stored);
        w.OpenFromMenu();
        EXPECT_FALSE(w.shop().coinCooldown.badge->activeSelf());
        EXPECT_EQ(Prefs::GetString("Watchedvideo_Shop", "x"), "");
        ASSERT_TRUE(w.Click(std::string(kCoins) + "videoCoin/btnVideo"));
        EXPECT_EQ(ads_test::ShownVideo(w.scene()), 0) << "the video is free to ask for";
    }
}

// ShownVideo gives 0 for the coin video, 1 for the gem video and -1 when none is showing. The
// clicks during a cool-down still succeed, so the buttons stay tappable and the refusal lies in
// what the tap does.
TEST(CoinStore, TheFreeVideoButtonsAskForNothingWhileTheirBadgeShows) {
    StoreWorld w;
    w.OpenFromMenu();
    ASSERT_TRUE(w.Click(std::string(kCoins) + "videoCoin/btnVideo"));
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), 0);
    ASSERT_TRUE(w.Click(ads_test::kCloseButton)); // closed before its end: nothing granted
    // The video was closed early and granted nothing, so the cool-down is started by hand. The
    // step after it lets the badge appear before the next tap.
    w.shop().SetTimeVideoCoin();
    w.Step();
    ASSERT_TRUE(w.Click(std::string(kCoins) + "videoCoin/btnVideo"));
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), -1) << "no request during the coin cool-down";
    ASSERT_TRUE(w.Click("Canvas/FormShopCoin/Tabs/btnGems"));
    ASSERT_TRUE(w.Click(std::string(kGems) + "videoGem/btnVideo"));
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), 1) << "the gem video has its own cool-down";
    ASSERT_TRUE(w.Click(ads_test::kCloseButton));
    w.shop().SetTimeVideoGem();
    w.Step();
    ASSERT_TRUE(w.Click(std::string(kGems) + "videoGem/btnVideo"));
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), -1);
    // One second more than the 60 s cool-down, so the button asks again.
    w.Advance(61);
    ASSERT_TRUE(w.Click(std::string(kGems) + "videoGem/btnVideo"));
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), 1) << "after the 60 s cool-down";
}

// Each row stores its flags as 1 before the launch and expects just the matching offers to go.
// Buying the second pack, for instance, hides neither its neighbours nor the double coins.
TEST(CoinStore, OffersShowByTheirStoredFlags) {
    const struct {
        const char* name;
        std::vector<const char*> keys;
        bool doubleCoin, removeAds, pack1, pack2, pack3;
    } cases[] = {
        {"nothing bought", {}, true, true, true, true, true},
        {"double coins", {"iap_double"}, false, true, true, true, true},
        {"ad removal", {"RemoveAdsForever"}, true, false, true, true, true},
        {"second pack", {"BoughtPack2"}, true, true, true, false, true},
        {"every pack", {"BoughtPack1", "BoughtPack2", "BoughtPack3"}, true, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreWorld w([&] {
            for (const char* key : c.keys) Prefs::SetInt(key, 1);
        });
        w.OpenFromMenu();
        FormShopCoin& s = w.shop();
        // Comparing the five states as one list makes a failure print all of them together, in the
        // order of the table's columns.
        EXPECT_EQ((std::vector<bool>{s.objDoubleCoin->activeSelf(), s.objRemoveAds->activeSelf(), s.objPack1->activeSelf(),
                                     s.objPack2->activeSelf(), s.objPack3->activeSelf()}),
                  (std::vector<bool>{c.doubleCoin, c.removeAds, c.pack1, c.pack2, c.pack3}));
    }
}

// Offer numbers run across both pages: coin packs start at 0, the double coins are 7, gem pack 0
// is 8 and gem pack 6 is 14. Ad removal, 18, also pays 350 coins, so it opens the reward popup,
// while the double coins pay nothing and open none.
TEST(CoinStore, EveryBuyButtonGrantsItsOfferAtOnce) {
    struct Balances {
        int coins, gems;
    };
    const struct {
        const char* button;
        int offer;
        Balances paid;
        const char* gift; // the store's reward popup text, "" when none opens
    } cases[] = {
        {"pageCoins/coinPack0/btnBuy", 0, {1000, 0}, "+1000"},   {"pageCoins/coinPack3/btnBuy", 3, {13000, 0}, "+13000"},
        {"pageCoins/coinPack6/btnBuy", 6, {160000, 0}, "+160000"}, {"pageGems/gemPack0/btnBuy", 8, {0, 15}, "+15"},
        {"pageGems/gemPack6/btnBuy", 14, {0, 2600}, "+2600"},     {"pageCoins/objDoubleCoin/btnBuy", 7, {0, 0}, ""},
        {"pageCoins/objRemoveAds/btnBuy", 18, {350, 0}, "+350"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        StoreWorld w;
        w.OpenFromMenu();
        // True when the path starts with "pageGems". That page is hidden until its tab is chosen,
        // and a hidden button could not be clicked.
        if (std::string(c.button).rfind("pageGems", 0) == 0) {
            ASSERT_TRUE(w.Click("Canvas/FormShopCoin/Tabs/btnGems"));
        }
        // Balances are taken just before the click and compared as differences, so the starting
        // amounts do not matter.
        const int coins = w.store().Coin(), gems = w.store().Gem();
        ASSERT_TRUE(w.Click(std::string("Canvas/FormShopCoin/") + c.button));
        EXPECT_EQ(w.services().ItemId, c.offer);
        EXPECT_EQ(w.store().Coin() - coins, c.paid.coins);
        EXPECT_EQ(w.store().Gem() - gems, c.paid.gems);
        PopupGift& gift = *w.shop().popupGift;
        EXPECT_EQ(gift.isOpened, *c.gift != 0);
        if (*c.gift) {
            EXPECT_EQ(gift.txt_Coin->text, c.gift);
        }
        if (c.offer == 7) {
            EXPECT_EQ(Prefs::GetInt("iap_double", 0), 1);
            // No time is advanced after the click, so the offer has to hide within the purchase
            // itself and not on a later frame or visit.
            EXPECT_FALSE(w.shop().objDoubleCoin->activeSelf()) << "a one-time offer hides once granted";
        }
        if (c.offer == 18) {
            EXPECT_EQ(Prefs::GetInt("RemoveAdsForever", 0), 1);
            EXPECT_FALSE(w.shop().objRemoveAds->activeSelf());
        }
        EXPECT_EQ(w.shop().txt_Coin->text, Core::Util::Utils::ConvertToMoneyString(std::to_string(w.store().Coin())))
            << "the balance label follows at once";
    }
}

// Two ways out of the pack form are tried, after a purchase and by its close button, and both must
// leave the store as the one open form. The second uses the first pack, because the third pack's
// entry is hidden once bought.
TEST(CoinStore, ABundleEntryOpensThePackFormOverTheStoreWhichClosesWithoutThePicker) {
    StoreWorld w;
    w.OpenFromMenu();
    ASSERT_TRUE(w.Click("Canvas/FormShopCoin/Tabs/btnGems"));
    ASSERT_TRUE(w.Click(std::string(kGems) + "objPack3/btnOpen"));
    w.Advance(0.35);
    FormPack& pack = *w.hub().formPack;
    ASSERT_TRUE(pack.isOpened);
    // Pack numbers count from 0, so the entry objPack3 gives 2, the same number as in btnBuy2. An
    // idShow of 1 marks the form as opened from the store.
    EXPECT_EQ(pack.idPack, 2);
    EXPECT_EQ(pack.idShow, 1);
    ASSERT_TRUE(w.Click("Canvas/FormPack/panel/btnBuy2"));
    EXPECT_FALSE(w.shop().objPack3->activeSelf()) << "the bought pack's entry hides at once";
    w.Get<PopupGiftPack>().CloseBtn();
    w.Advance(0.65);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormShopCoin"}));
    ASSERT_TRUE(w.Click(std::string(kGems) + "objPack1/btnOpen"));
    w.Advance(0.35);
    ASSERT_TRUE(w.Click("Canvas/FormPack/btnClose"));
    w.Advance(0.65);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormShopCoin"})) << "opened from the store: no picker";
}

TEST(CoinStore, OverARoundItShowsItsOwnCloseWhichLetsTheReviveCountDownRunOn) {
    StoreWorld w;
    w.hub().formMenu->Close();
    w.Advance(0.35);
    FormSaveMe& revive = *w.hub().formSaveMe;
    revive.Open();
    // Raised by hand to put the revive offer on hold. It has to stay raised while the store is
    // open and drop when the store's own close button is used.
    revive.isPauseRun = true;
    // The 1 asks for the gem variant, which leads to the gem tab, and the true marks the visit as
    // made during a round. The other tests leave that last argument out and get the ordinary back
    // button.
    PopupNotEnough::Show(w.scene(), 1, true);
    w.Get<PopupNotEnough>().GoToShop();
    w.Advance(0.4);
    FormShopCoin& s = w.shop();
    ASSERT_TRUE(s.isOpened);
    EXPECT_TRUE(s.bgInShop->activeSelf());
    EXPECT_TRUE(s.btnCloseShop->activeSelf());
    EXPECT_FALSE(s.btnBack->activeSelf());
    EXPECT_TRUE(s.lst_ScrollShop[1]->activeSelf()) << "the gem tab, as the popup asked";
    EXPECT_TRUE(revive.isPauseRun);
    ASSERT_TRUE(w.Click("Canvas/FormShopCoin/btnCloseShop"));
    // The hold and the stored targets are checked before any time passes, so they are released by
    // the click itself. The background and the back button are checked after the fade.
    EXPECT_FALSE(revive.isPauseRun);
    EXPECT_FALSE(s.isShowBgShop);
    EXPECT_EQ(s.idShop, 0);
    EXPECT_EQ(s.idBack, 0);
    w.Advance(0.65);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormSaveMe"}));
    EXPECT_FALSE(s.bgInShop->activeSelf());
    EXPECT_TRUE(s.btnBack->activeSelf()) << "the ordinary back button for the next visit";
}

TEST(CoinStore, TheBackTargetIsForgottenWheneverTheStoreClosesSoAMenuVisitGoesBackToTheMenu) {
    StoreWorld w;
    w.hub().formMenu->Close();
    w.Advance(0.35);
    w.hub().formShop->Open();
    w.Advance(0.35);
    PopupNotEnough::Show(w.scene(), 0);
    w.Get<PopupNotEnough>().GoToShop();
    w.Advance(0.7);
    ASSERT_TRUE(w.shop().isOpened);
    // Confirms that the visit really recorded the costume shop as its target; otherwise the 0
    // expected after closing would prove nothing.
    ASSERT_EQ(w.shop().idBack, 1);
    w.shop().Close(); // not by its back button (a pack's equip now closes it so)
    EXPECT_EQ(w.shop().idBack, 0);
    // Brings the menu back so that the second visit starts from its button. A target left at 1
    // would send that visit's back button to the costume shop.
    w.hub().OpenFormById(1);
    w.Advance(0.4);
    w.OpenFromMenu();
    ASSERT_TRUE(w.Click("Canvas/FormShopCoin/btnBack"));
    w.Advance(0.7);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu"}));
}

// The counterpart of the test above: here the back button itself closes the store, so the target
// is followed first and then reset to 0.
TEST(CoinStore, FromTheNotEnoughPopupItsBackLeadsToTheCostumeShop) {
    StoreWorld w;
    w.hub().formMenu->Close();
    w.Advance(0.35);
    w.hub().formShop->Open();
    w.Advance(0.35);
    PopupNotEnough::Show(w.scene(), 0);
    w.Get<PopupNotEnough>().GoToShop();
    w.Advance(0.7);
    ASSERT_TRUE(w.Click("Canvas/FormShopCoin/btnBack"));
    w.Advance(0.7);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormShop"}));
    EXPECT_EQ(w.shop().idBack, 0);
}

TEST(CoinStore, ATabScalesItsCaptionShowsItsPictureAndItsPage) {
    StoreWorld w;
    w.OpenFromMenu();
    FormShopCoin& s = w.shop();
    ASSERT_TRUE(w.Click("Canvas/FormShopCoin/Tabs/btnGems"));
    // The captions change size over a short time, so the scales are read after 0.21 s, when the
    // chosen one has reached 1.2 and the other rests at 1.
    w.Advance(0.21);
    EXPECT_FLOAT_EQ(s.imgBtnShops[1]->gameObject().Child(0)->transform().localScale.x, 1.2f);
    EXPECT_FLOAT_EQ(s.imgBtnShops[0]->gameObject().Child(0)->transform().localScale.x, 1.0f);
    EXPECT_EQ(s.imgBtnShops[1]->sprite, s.stt_BtnShops[1]);
    EXPECT_EQ(s.imgBtnShops[0]->sprite, s.stt_BtnShops[0]);
    EXPECT_FALSE(s.lst_ScrollShop[0]->activeSelf());
    EXPECT_TRUE(s.lst_ScrollShop[1]->activeSelf());
    EXPECT_EQ(w.ClipPlays("btnClick"), 2) << "the opening's tab and this one";
    ASSERT_TRUE(w.Click("Canvas/FormShopCoin/btnBack"));
    w.Advance(0.7);
    w.OpenFromMenu();
    // The store was left on the gem tab, so this shows that the last tab is not remembered.
    EXPECT_TRUE(s.lst_ScrollShop[0]->activeSelf()) << "every visit starts on the coins";
}

TEST(CoinStore, OnATwoToOneScreenThePagesTakeTheNarrowRatioSize) {
    // Declared before the world, so the 2:1 screen is in place while the world is built and is
    // destroyed after it.
    testing_support::ScreenOfClass screen(testing_support::kScreenClasses[4]); // 2:1, ratio class 5
    StoreWorld w;
    w.OpenFromMenu();
    // Both pages are checked although only the coins are showing, so the hidden gem page must have
    // been resized too.
    for (const auto& page : w.shop().lst_ScrollShop) {
        const auto* rect = page->GetComponent<plat::RectTransform>();
        EXPECT_EQ(rect->sizeDelta, (plat::Vec2{1142, 441}));
        EXPECT_EQ(rect->anchoredPosition, (plat::Vec2{0.5f, -29}));
    }
}

} // namespace
} // namespace shop_test
