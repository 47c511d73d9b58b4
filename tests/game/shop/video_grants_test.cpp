// The rewarded-video grant in the whole game: each video reward id pays its reward and calls back
// into the screen that asked, every video counts toward the lifetime achievements, and the
// places of ids 0..7 make one analytics mark every fifth video.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/list_sound.hpp"
#include "match/enemy_in_menu.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/game_object.hpp"
#include "screens/form_coundown_return_game.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_free_coin.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/form_save_me.hpp"
#include "screens/form_select_map.hpp"
#include "screens/mini_game_controller.hpp"
#include "screens/popup_gift.hpp"
#include "screens/popup_more_gift_day.hpp"
#include "screens/popup_unlock_map.hpp"
#include "screens/popup_watch_video.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/popup_show_notify.hpp"
#include "tests/game/shop/shop_world.hpp"

namespace grants_test {
namespace {

using C = ItemCategory;
using Prefs = plat::PlayerPrefs;

// The tests call the store's reward directly, as if a video had just ended, so no video needs to
// play.
struct Grants : shop_test::ShopWorld {
    void Grant(int id) { store().RewardSuccessVideo(id); }
    // A key that was never written and one that was reset both read 0, so a 0 here doesn't tell
    // the two apart.
    static int Stored(const std::string& key) { return Prefs::GetInt(key, 0); }
    // The gift popup belongs to the coin store, but it is also used for grants made while that
    // store is closed.
    PopupGift& Gift() { return *hub().formShopCoin->popupGift; }
    // Counts the logged analytics events whose name matches exactly, over the whole life of this
    // test's world.
    int Marks(const std::string& name) {
        int n = 0;
        for (const auto& e : services().loggedEvents) n += e == name ? 1 : 0;
        return n;
    }
    void OpenStore() {
        hub().formMenu->Close();
        Advance(0.4);
        hub().formShopCoin->Open();
        Advance(0.4);
    }
};

TEST(VideoGrants, TheFifthAndTenthVideoOfAnyIdRevealTheVideoAchievements) {
    Grants w;
    // The numbers are running totals, not videos per step. The last step, 11, shows that a
    // revealed achievement stays revealed.
    const struct {
        int videos;
        int reveal44, reveal45;
    } steps[] = {{4, 0, 0}, {5, 1, 0}, {9, 1, 0}, {10, 1, 1}, {11, 1, 1}};
    // The counter is kept outside the loop over the steps, so each step grants just the
    // difference: 4 videos, then 1, 4, 1 and 1.
    int done = 0;
    for (const auto& s : steps) {
        for (; done < s.videos; ++done) w.Grant(25); // an id with no reward still counts
        EXPECT_EQ(w.store().TimesWatchVideo(), s.videos);
        EXPECT_EQ(Grants::Stored("timesWatchVideo"), s.videos);
        EXPECT_EQ(Grants::Stored("achievementReveal44"), s.reveal44) << s.videos;
        EXPECT_EQ(Grants::Stored("achievementReveal45"), s.reveal45) << s.videos;
    }
    // 300 is the balance the world starts with, so eleven videos have left it unchanged.
    EXPECT_EQ(w.store().Coin(), 300) << "id 25 pays nothing";
}

TEST(VideoGrants, EachPlaceMarksEveryFifthVideoAndStartsOver) {
    // Video 0 takes its place from the screen that is open and counts no place when none is, so
    // its case needs the coin store. The other ids have a fixed place and are granted with no shop
    // screen open.
    const struct {
        int id;
        const char* key;
        bool inCoinStore;
    } places[] = {
        {0, "LogwatchvideoInShopCoin", true},   {1, "LogwatchVideoInShopGem", false},
        {2, "LogwatchVideotoDoubleCoin", false}, {3, "LogwatchVideoToSpinWheel", false},
        {4, "LogwatchVideoToSaveMe", false},     {5, "LogwatchVideoToKillBoss", false},
        {6, "LogwatchVideoInFreeCoin", false},   {7, "LogwatchVideoInTryGun", false},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.key);
        Grants w;
        if (p.inCoinStore) w.OpenStore();
        // The count climbs from 1 to 4 without a mark. The fifth video logs the mark and sets the
        // count to 0, and the sixth starts again at 1 without a second mark.
        for (int i = 1; i <= 4; ++i) {
            w.Grant(p.id);
            EXPECT_EQ(Grants::Stored(p.key), i);
        }
        EXPECT_EQ(w.Marks(p.key), 0);
        w.Grant(p.id);
        EXPECT_EQ(Grants::Stored(p.key), 0) << "the fifth video starts the count over";
        EXPECT_EQ(w.Marks(p.key), 1);
        w.Grant(p.id);
        EXPECT_EQ(Grants::Stored(p.key), 1);
        EXPECT_EQ(w.Marks(p.key), 1);
    }
}

// The coin video counts its place and starts the cool-down of the first open screen of the coin
// store, the costume shop and gun selection, in that order.
TEST(VideoGrants, CoinAndGemVideosPayWhatTheGiftShowsWhereverTheyWereAsked) {
    enum Where { Store, Shop, Guns };
    // The pairs of open screens show that the order of opening doesn't matter: the coin store wins
    // over the shop whichever of them opened first, and the shop wins over the gun selection. With
    // no screen open the 300 coins are still paid, but no place is counted and no cool-down
    // starts.
    const struct {
        int id;
        std::vector<Where> open; // in opening order
        int coins, gems;
        const char* gift;
        int giftId;
        const char* place;       // counted once, "" for none
        const char* coolDownKey; // the coin-video cool-down started, "" for none
    } cases[] = {
        {0, {Store}, 300, 0, "+300", 0, "LogwatchvideoInShopCoin", "Watchedvideo_Shop"},
        {0, {Shop}, 300, 0, "+300", 0, "LogwatchvideoInCostume", "Watchedvideo_ShopCostume"},
        {0, {Guns}, 300, 0, "+300", 0, "LogwatchvideoInSelectGun", "Watchedvideo_InSelectGun"},
        {0, {Shop, Store}, 300, 0, "+300", 0, "LogwatchvideoInShopCoin", "Watchedvideo_Shop"},
        {0, {Store, Shop}, 300, 0, "+300", 0, "LogwatchvideoInShopCoin", "Watchedvideo_Shop"},
        {0, {Guns, Shop}, 300, 0, "+300", 0, "LogwatchvideoInCostume", "Watchedvideo_ShopCostume"},
        {0, {}, 300, 0, "+300", 0, "", ""},
        {1, {}, 0, 1, "+1", 1, "LogwatchVideoInShopGem", ""},
        {6, {}, 50, 0, "+50", 0, "LogwatchVideoInFreeCoin", ""},
    };
    for (const auto& c : cases) {
        testing::Message trace;
        trace << "id " << c.id << " with screens";
        for (Where where : c.open) trace << (where == Store ? " store" : where == Shop ? " shop" : " guns");
        SCOPED_TRACE(trace);
        Grants w;
        w.hub().formMenu->Close();
        w.Advance(0.4);
        for (Where where : c.open) {
            if (where == Store) w.hub().formShopCoin->Open();
            if (where == Shop) w.shop().Open();
            if (where == Guns) w.guns().Open();
            w.Advance(0.4);
        }
        // The balances are read just before the grant and compared as differences, so the starting
        // coins don't enter the result.
        const int coins = w.store().Coin(), gems = w.store().Gem();
        const int earned = w.store().CoinEarned(), today = w.store().EarnCoin();
        w.Grant(c.id);
        EXPECT_EQ(w.store().Coin() - coins, c.coins);
        EXPECT_EQ(w.store().CoinEarned() - earned, c.coins) << "a coin grant counts as earned";
        EXPECT_EQ(w.store().EarnCoin() - today, c.coins);
        EXPECT_EQ(w.store().Gem() - gems, c.gems);
        // The gift opens in every case, including those where the coin store that owns it was
        // never opened.
        EXPECT_TRUE(w.Gift().isOpened);
        EXPECT_EQ(w.Gift().id, c.giftId);
        EXPECT_EQ(w.Gift().txt_Coin->text, c.gift);
        // All the place counters are read in each case, not just the expected one, so a video that
        // is counted in two places fails. For the empty place no key matches, and all must be 0.
        for (const char* key : {"LogwatchvideoInShopCoin", "LogwatchvideoInCostume", "LogwatchvideoInSelectGun",
                                "LogwatchVideoInShopGem", "LogwatchVideoInFreeCoin"})
            EXPECT_EQ(Grants::Stored(key), std::string(key) == c.place ? 1 : 0) << key;
        // A started cool-down leaves a non-empty string under its key. Reading all three keys
        // shows that no second screen's cool-down was started along with the right one.
        for (const char* key : {"Watchedvideo_Shop", "Watchedvideo_ShopCostume", "Watchedvideo_InSelectGun"})
            EXPECT_EQ(Prefs::GetString(key, "") != "", std::string(key) == c.coolDownKey) << key << " cool-down";
        EXPECT_EQ(Prefs::GetString("WatchedVideo_ShopGems", "") != "", c.id == 1) << "the store's gem-video cool-down";
        // The free-coins video alone reports back to its form, with one AddTime call.
        EXPECT_EQ(w.hub().formFreeCoin->CountCalls("AddTime"), c.id == 6 ? 1 : 0);
    }
}

TEST(VideoGrants, TheMenuBossPaysItsDrawAndItsBurstShowsTheSameAmount) {
    for (int draw : {35, 42, 50}) {
        SCOPED_TRACE(draw);
        Grants w;
        FormMenu& menu = *w.hub().formMenu;
        EnemyInMenu& boss = *menu.objBoss[0]->gameObject().GetComponent<EnemyInMenu>();
        plat::GameObject& parent = boss.parentPos->gameObject();
        const size_t bursts = parent.children().size();
        PopupWatchVideo& offer = *boss.popupWatchVideo;
        // The offer is opened so that its closing after the grant can be seen.
        offer.Open();
        // The burst is expected to take the x of this position, -150, but to sit at y 0 instead of
        // 40.
        menu.posEnemyWhenDie = {-150, 40};
        const int coins = w.store().Coin(), earned = w.store().CoinEarned();
        // The random source is scripted, so the reward is known in advance. The coins paid, the
        // coins earned and the burst's caption must all show this one draw: for 42, the balance
        // grows by 42 and the text reads "+42 Coin".
        w.world().ScriptRandom({static_cast<double>(draw)});
        w.Grant(5);
        EXPECT_EQ(w.store().Coin() - coins, draw);
        EXPECT_EQ(w.store().CoinEarned() - earned, draw) << "a coin grant";
        // The burst is added under the boss's parent object. This check has to come first, because
        // the next line takes the last child to be the new burst.
        ASSERT_EQ(parent.children().size(), bursts + 1);
        plat::GameObject& burst = *parent.children().back();
        EXPECT_EQ(burst.children()[0]->GetComponent<plat::Text>()->text, "+" + std::to_string(draw) + " Coin");
        EXPECT_EQ(burst.GetComponent<plat::RectTransform>()->anchoredPosition.x, -150);
        EXPECT_EQ(burst.GetComponent<plat::RectTransform>()->anchoredPosition.y, 0);
        EXPECT_FLOAT_EQ(burst.transform().localScale.x, 0.5f);
        EXPECT_EQ(burst.GetComponent<plat::SkeletonGraphic>()->AnimationState().CurrentAnimationName(0), "effec_coin_1");
        EXPECT_FALSE(offer.isOpened) << "the boss's video offer closes";
        ListSound& sounds = *ListSound::Instance();
        // Sound 7 is read next, so the list must have at least eight entries.
        ASSERT_GT(sounds.lstAudioGun.size(), 7u);
        EXPECT_EQ(w.Plays(sounds.lstAudioGun[7]->name), 1);
        EXPECT_EQ(w.world().log().CountErrors(), 0u);
    }
}

// The five grants share one world on purpose, so the counters at the end show what the whole
// sequence has added up to.
TEST(VideoGrants, CallBacksReachTheirScreensWhateverIsOpen) {
    Grants w;
    w.Grant(2);
    EXPECT_TRUE(w.hub().formGameOver->img_Certificate->activeSelf()) << "double coins: the certificate shows";
    w.Grant(3);
    EXPECT_EQ(w.hub().formLuckyWheel->miniController->videoRoundsWaiting, 1) << "the wheel is closed: its round waits";
    w.hub().formSaveMe->Open(); // a revive video revives only while its offer is open
    w.Grant(4);
    EXPECT_TRUE(w.hub().formCountdown->isOpened) << "the revive count-down opens";
    EXPECT_FALSE(w.hub().formSaveMe->isOpened) << "and the offer closes";

    FormSelectMap& map = *w.hub().formSelectMap;
    // The reward id doesn't say which map to unlock; the form's selection does, and 3 ends up in
    // the saved key.
    map.idSelectUnlock = 3;
    map.popupUnlockMap->Open();
    w.Grant(8);
    EXPECT_EQ(Grants::Stored("Openmap_3"), 1);
    EXPECT_FALSE(map.popupUnlockMap->isOpened);

    PopupMoreGiftDay& bonus = *w.hub().formDaily->popupMoreGift;
    bonus.Open();
    w.Grant(10);
    EXPECT_FALSE(bonus.isOpened) << "the login reward pays the day with its bonus";
    // Neither the coin video nor the gem video was granted here, so their counters must still be
    // 0, while ids 2, 3 and 4 each counted their own place once.
    for (const char* key : {"LogwatchVideoInShopGem", "LogwatchvideoInShopCoin"}) EXPECT_EQ(Grants::Stored(key), 0);
    EXPECT_EQ(Grants::Stored("LogwatchVideotoDoubleCoin"), 1);
    EXPECT_EQ(Grants::Stored("LogwatchVideoToSpinWheel"), 1);
    EXPECT_EQ(Grants::Stored("LogwatchVideoToSaveMe"), 1);
    // The map and login videos have no place counter checked here, but they do count toward the
    // lifetime total: ids 2, 3, 4, 8 and 10 make 5.
    EXPECT_EQ(w.store().TimesWatchVideo(), 5);
}

TEST(VideoGrants, TheTryVideoStartsTheTryMatchOfTheBuyPopup) {
    Grants w;
    w.OpenShop();
    // This opens the buy popup for gun 6 without buying it. The grant carries no gun number, so
    // the try match has to take it from this popup.
    w.shop().BuySingleItem(w.shop().Row(C::Gun, 6));
    w.Advance(0.4);
    w.Grant(7);
    // A short stretch of game time is run before the match's state is read.
    w.Advance(0.1);
    EXPECT_TRUE(w.game().controller->isModeTry);
    EXPECT_EQ(w.game().controller->idGunTry, 6);
    EXPECT_EQ(Grants::Stored("LogwatchVideoInTryGun"), 1);
}

TEST(VideoGrants, ThePaintGunVideoSelectsTheGunOnTheScreenThatIsOpenAndHidesItsButton) {
    // The same grant is made on both screens, and the open one decides where gun 1 becomes
    // selected and which button is hidden. The saved flag and the closed popup are expected either
    // way.
    for (bool inShop : {true, false}) {
        SCOPED_TRACE(inShop ? "costume shop" : "gun selection");
        Grants w;
        if (inShop) w.OpenShop();
        else w.OpenGuns();
        PopupUnlockMap& popup = *w.hub().formSelectMap->popupUnlockMap;
        popup.Open();
        const size_t marks = w.services().loggedEvents.size();
        w.Grant(9);
        EXPECT_EQ(w.services().loggedEvents.size(), marks + 1);
        if (inShop) {
            EXPECT_EQ(w.shop().idGun, 1);
            EXPECT_FALSE(w.shop().btnVideoUnlockWeapon->gameObject().activeSelf());
        } else {
            EXPECT_EQ(w.guns().idSelect, 1);
            EXPECT_FALSE(w.guns().btnUnlock->gameObject().activeSelf());
        }
        EXPECT_FALSE(popup.isOpened);
        EXPECT_EQ(Grants::Stored("UnlockWeaponPaint"), 1);
    }
}

TEST(VideoGrants, AGunVideoLowersThePriceOfTheGunOnTheOpenScreenNeverBelowZero) {
    enum Where { None, Shop, Guns };
    // A video takes 50 off: 500 becomes 450, while 30 becomes 0 and not -20. An owned gun keeps
    // its price but still counts the video. With neither screen open, neither the price nor the
    // gun's own count changes.
    const struct {
        Where open;
        int price;
        bool owned;
        int priceAfter, watchedAfter;
    } cases[] = {
        {Guns, 500, false, 450, 1}, {Shop, 500, false, 450, 1}, {Guns, 30, false, 0, 1},
        {Shop, 0, false, 0, 1},     {Guns, 500, true, 500, 1}, {None, 500, false, 500, 0},
    };
    constexpr int kGun = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + " price " + std::to_string(c.price) + (c.owned ? " owned" : ""));
        Grants w;
        w.SetPrice(C::Gun, kGun, c.price);
        w.Own(C::Gun, kGun, c.owned ? 1 : 0);
        // Each screen keeps its own target gun. Both are set to the same one, so the result
        // depends on which screen is open and not on which target is found.
        w.guns().idWatchVideoUnlockGun = kGun;
        w.shop().idWatchVideoUnlockGun = kGun;
        if (c.open == Shop) w.OpenShop();
        if (c.open == Guns) w.OpenGuns();
        const size_t marks = w.services().loggedEvents.size();
        w.Grant(11);
        EXPECT_EQ(w.prices().PricesGun[kGun], c.priceAfter);
        // With no screen open the price list isn't saved, so the key is still absent and reads 0,
        // although the price in memory is 500.
        EXPECT_EQ(Grants::Stored("PriceGuns_ID_8"), c.open == None ? 0 : c.priceAfter) << "the list is saved";
        EXPECT_EQ(Grants::Stored("timesWatchVideoGun_id_8"), c.watchedAfter);
        // The analytics mark and the lifetime count are expected in every case, including the one
        // where no screen takes the discount.
        EXPECT_EQ(w.services().loggedEvents.size(), marks + 1) << "one analytics mark";
        EXPECT_EQ(w.store().TimesWatchVideo(), 1);
    }
}

TEST(VideoGrants, ACostumeVideoUnlocksItsPartOnTheShopEvenWhenTheShopIsClosed) {
    const struct {
        int id;
        C category;
        const char* counter;
        const char* priceKey;
    } cases[] = {
        {12, C::Shirt, "watchVideoUnlockShirt_id_", "PriceShirts_ID_"}, {13, C::Trousers, "watchVideoUnlockTrous_id_", "PriceTrous_ID_"},
        {14, C::Shoes, "watchVideoUnlockShoes_id_", "PriceShoes_ID_"},  {15, C::Hair, "watchVideoUnlockHair_id_", "PriceHair_ID_"},
        {16, C::Face, "watchVideoUnlockFace_id_", "PriceFace_ID_"},     {17, C::Glass, "watchVideoUnlockGlass_id_", "PriceGlass_ID_"},
        {18, C::Acc, "watchVideoUnlockAcc_id_", "PriceAcc_ID_"},        {19, C::Hat, "watchVideoUnlockHat_id_", "PriceHat_ID_"},
    };
    constexpr int kItem = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Grants w;
        // The part is made unowned first, because an owned one takes no discount and would prove
        // nothing about the unlock.
        w.Own(c.category, kItem, 0);
        w.SetPrice(c.category, kItem, 120);
        // Setting the target by hand stands in for the press on the row's video button, which
        // would record the same item.
        w.shop().VideoTarget(c.category) = kItem;
        // No shop screen is opened in this test. Unlike a gun video, a costume video still works
        // then: the price falls from 120 to 70, is saved, and the part is owned.
        w.Grant(c.id);
        EXPECT_EQ(ItemCatalogue::Prices(w.prices(), c.category)[kItem], 70);
        EXPECT_EQ(Grants::Stored(c.priceKey + std::to_string(kItem)), 70);
        EXPECT_EQ(Grants::Stored(c.counter + std::to_string(kItem)), 1);
        EXPECT_TRUE(w.Owned(c.category, kItem)) << "one video unlocks a part";
        // The notice opens on the gun selection form for costume parts too, although that form
        // itself was not opened.
        EXPECT_TRUE(w.guns().popUpShowNotify->isOpened) << "the unlock notice";
    }
}

TEST(VideoGrants, AnOwnedPartTakesNoMoreDiscount) {
    Grants w;
    w.Own(C::Hat, 4);
    w.SetPrice(C::Hat, 4, 120);
    w.shop().VideoTarget(C::Hat) = 4;
    // For an unowned hat this grant would lower the price from 120 to 70; because the hat is
    // owned, the price must stay at 120.
    w.Grant(19);
    EXPECT_EQ(w.prices().PricesHat[4], 120);
}

} // namespace
} // namespace grants_test
