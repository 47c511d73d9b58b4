// The free-coins screen: like and join paid once each (also across a relaunch; an empty
// community address switches joining off), rate stored without coins, the video request and its
// cool-down on the trusted clock (not the device clock) with its "0:MM:SS" cover, a stored end
// that does not parse, and the in-game variant with the revive offer beneath it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/service_addresses.hpp"
#include "platform/services/social_pages.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/store/clock.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_free_coin.hpp"
#include "screens/form_rate.hpp"
#include "screens/form_save_me.hpp"
#include "screens/popup_gift.hpp"
#include "screens/popup_infor.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;

// Plays the free-coins screen on a fully built game and checks balance, stored keys, opened
// addresses and labels after each press. FreeCoinWorld prepares the store and the addresses,
// starts the game and offers shortcuts to the form's cards and its cool-down cover. Most tests
// open the form from the menu and press real buttons, while the cool-down tests also call the
// form's timer methods directly and move the trusted clock. Time has to be advanced after opening
// or closing, before the next press or check of the open forms.
constexpr const char* kLikePage = "https://social.example/stickshooter";
constexpr const char* kCommunity = "https://social.example/groups/stickshooter";

// The stored keys go in through the base's callback and the addresses into the scene's extensions
// once the base is built. StartUp comes last, so the game starts with all of them in place.
struct FreeCoinWorld : RoadWorld {
    explicit FreeCoinWorld(std::string community = kCommunity)
        : RoadWorld([] {
              plat::PlayerPrefs::SetInt("TutorialStep", 25);
              plat::PlayerPrefs::SetInt("hasGiftDaily", 1);
          }) {
        auto& pages = scene().Extension<plat::SocialPages>();
        pages.likePage = kLikePage;
        pages.community = std::move(community);
        scene().Extension<plat::ServiceAddresses>().storePage = "https://store.example/";
        StartUp();
    }
    FormFreeCoin& form() { return Get<FormFreeCoin>(); }
    // A failed ASSERT in here leaves only this helper; the calling test records the failure and
    // carries on.
    void OpenFromMenu() {
        ASSERT_TRUE(Click("Canvas/FormMenu/ColumnLeft/btnFreeCoin"));
        Advance(0.7);
        ASSERT_TRUE(form().isOpened);
    }
    std::string Label(const char* card) {
        // Each step dereferences the child it finds, so the names must match the built scene
        // exactly.
        return scene().find<FormFreeCoin>()->gameObject().ChildByName("Cards")->ChildByName(card)->ChildByName("btn")->ChildByName("Text")->GetComponent<plat::Text>()->text;
    }
    std::string Button(const char* card) { return std::string("Canvas/FormFreeCoin/Cards/") + card + "/btn"; }
    bool CoverShown() { return form().img_BlackTime->activeSelf(); }
    std::string CoverText() { return form().txt_TimeCoin->text; }
};

// One card that pays once: its object name, the stored key that becomes 1, the address it opens
// and its label afterwards.
struct OnceCase {
    const char* card;
    const char* key;
    const char* address;
    const char* done;
};

TEST(FreeCoins, LikeAndJoinPayOnceEachAlsoAfterARelaunch) {
    for (const OnceCase c : {OnceCase{"Like", "LikeFreeCoin", kLikePage, "Liked"}, OnceCase{"Join", "joingr", kCommunity, "Joined"}}) {
        SCOPED_TRACE(c.card);
        FreeCoinWorld w;
        w.OpenFromMenu();
        const int coins = w.store().Coin(), earned = w.store().CoinEarned();
        ASSERT_TRUE(w.Click(w.Button(c.card)));
        EXPECT_EQ(w.store().Coin(), coins + 100);
        EXPECT_EQ(w.store().CoinEarned(), earned) << "the balance only";
        EXPECT_EQ(plat::PlayerPrefs::GetInt(c.key, 0), 1);
        // Compares the whole list, so an extra or repeated address fails as well as a wrong one.
        EXPECT_EQ(plat::UrlOpener::Opened(), std::vector<std::string>{c.address});
        EXPECT_EQ(w.Label(c.card), c.done);
        PopupGift& gift = *w.hub().popUpGift.get();
        EXPECT_TRUE(gift.isOpened);
        EXPECT_EQ(gift.txt_Coin->text, "+100");
        w.Advance(2);
        // The press has to be delivered two seconds after the gift popup opened, so the unchanged
        // balance below cannot be put down to a blocked button.
        ASSERT_TRUE(w.Click(w.Button(c.card)));
        EXPECT_EQ(w.store().Coin(), coins + 100) << "a second press pays nothing";
        EXPECT_EQ(plat::UrlOpener::Opened().size(), 1u);

        w.world.ReopenPrefs();
        w.world.ResetScene();
        w.game = app::BuildGameScene(w.world.scene());
        // The community address is given again before the new start, because the join button is
        // not shown without one.
        w.scene().Extension<plat::SocialPages>().community = kCommunity;
        w.world.Load();
        w.StartUp();
        w.OpenFromMenu();
        EXPECT_EQ(w.Label(c.card), c.done) << "after a relaunch";
        ASSERT_TRUE(w.Click(w.Button(c.card)));
        EXPECT_EQ(w.store().Coin(), coins + 100);
    }
}

// The join button used to stand there and do nothing without an address.
TEST(FreeCoins, WithoutACommunityAddressTheJoinButtonIsNotShown) {
    FreeCoinWorld w("");
    w.OpenFromMenu();
    const int coins = w.store().Coin();
    EXPECT_FALSE(w.Reachable(w.Button("Join")));
    EXPECT_FALSE(w.form().obj_CoinJoinGr->activeSelf()) << "nor its reward";
    EXPECT_TRUE(w.Reachable(w.Button("Like")));
    // Calls the method past the hidden button, so the method itself must refuse to pay, store or
    // open anything.
    w.form().JoinCommunity();
    EXPECT_EQ(w.store().Coin(), coins);
    EXPECT_EQ(plat::PlayerPrefs::GetInt("joingr", 0), 0);
    EXPECT_TRUE(plat::UrlOpener::Opened().empty());
}

TEST(FreeCoins, RateStoresTheRatingThanksAndPaysNothing) {
    FreeCoinWorld w;
    w.OpenFromMenu();
    const int coins = w.store().Coin();
    ASSERT_TRUE(w.Click(w.Button("Rate")));
    EXPECT_EQ(plat::PlayerPrefs::GetInt("RateFreeCoin", 0), 1);
    EXPECT_EQ(w.store().Coin(), coins);
    // The store page given at set-up, followed by the path of the app's details.
    EXPECT_EQ(plat::UrlOpener::Opened(),
              std::vector<std::string>{"https://store.example/store/apps/details?id=com.quorvel.morvandel"});
    EXPECT_EQ(w.Label("Rate"), "Rated");
    EXPECT_FALSE(w.form().btnRate->interactable);
    EXPECT_EQ(w.services().loggedEvents.back(), "FreeCoin_Rate");
    PopupInfor& thanks = *w.hub().popUpInfor.get();
    EXPECT_TRUE(thanks.isOpened);
    EXPECT_EQ(thanks.txtInfor->text, "Thank you!\n Wish you happy gaming");
}

TEST(FreeCoins, ARatingFromTheRatePromptShowsAsRatedHere) {
    FreeCoinWorld w;
    w.Get<FormRate>().Rated();
    // The form opens only after the rating is given, so it has to pick the rating up from outside
    // its own button.
    w.form().Open();
    w.Advance(0.4);
    EXPECT_EQ(w.Label("Rate"), "Rated");
    EXPECT_FALSE(w.form().btnRate->interactable);
}

TEST(FreeCoins, TheVideoStartsACoolDownOnTheTrustedClockShownAsHoursMinutesSeconds) {
    FreeCoinWorld w;
    w.OpenFromMenu();
    ASSERT_TRUE(w.Click(w.Button("Video")));
    EXPECT_EQ(w.services().RewardId, 6) << "the free-coins video was asked for";
    w.form().AddTime(); // the grant of a watched video
    w.Step();
    EXPECT_TRUE(w.CoverShown());
    // The cool-down lasts a minute, and the step just run has used a fraction of it, so 59 whole
    // seconds are left.
    EXPECT_EQ(w.CoverText(), "0:00:59");
    // Clears the 6 left by the first press; otherwise a second request would look the same as
    // none.
    w.services().RewardId = -1; // no video asked for since
    w.form().Watchvideo();
    EXPECT_EQ(w.services().RewardId, -1) << "no video during the cool-down";

    // The device clock set a day ahead changes nothing: the trusted clock decides.
    plat::ManualClock device(w.world.clock().Now().AddSeconds(86400));
    plat::Clocks::SetDeviceSource(&device);
    // Sets the timer up again under the changed device clock. Measured by that clock, the
    // one-minute cool-down would have ended almost a day ago and the cover would be gone.
    w.form().InitTimer();
    w.Step();
    EXPECT_TRUE(w.CoverShown());

    // A stored end 75.5 s ahead reads as 75 whole seconds.
    plat::PlayerPrefs::SetString("Watchedvideo_FreeShop", w.world.clock().Now().AddSeconds(75.5).ToString());
    w.form().InitTimer();
    w.Step();
    // 75 seconds less the step just run leaves 74 whole ones, which is 1 minute 14.
    EXPECT_EQ(w.CoverText(), "0:01:14");
    EXPECT_TRUE(w.form().isWaitingForRestore);
    w.Advance(74.9);
    EXPECT_TRUE(w.CoverShown());
    // The step, 74.9 s and 0.2 s together pass 75 s but not 75.5 s, so the cover goes only if the
    // half second was dropped when the end was read.
    w.Advance(0.2);
    EXPECT_FALSE(w.CoverShown());
    EXPECT_FALSE(w.form().isWaitingForRestore);
    EXPECT_EQ(plat::PlayerPrefs::GetString("Watchedvideo_FreeShop", "x"), "");
    w.form().Watchvideo();
    EXPECT_EQ(w.services().RewardId, 6);
    // The source points at a local object, so it has to be unset before the test returns. The
    // checks since it was set are all EXPECTs, which do not leave the test early.
    plat::Clocks::SetDeviceSource(nullptr);
}

TEST(FreeCoins, TheCoolDownSurvivesARelaunchAndEndsByTheTrustedClock) {
    FreeCoinWorld w;
    w.OpenFromMenu();
    w.form().AddTime();
    w.form().OnApplicationPause(true);
    // Moves the trusted clock in one jump, as time spent away from the game: 30 of the 60 seconds
    // are gone, and the next step brings the display to 29.
    w.world.clock().Advance(30);
    w.form().InitTimer();
    w.Step();
    EXPECT_EQ(w.CoverText(), "0:00:29");
    // 30 + 31 = 61 seconds since the start, just past the minute. This time the pause call and a
    // step, without InitTimer, must be enough to lift the cover.
    w.world.clock().Advance(31);
    w.form().OnApplicationPause(true);
    w.Step();
    EXPECT_FALSE(w.CoverShown());
}

TEST(FreeCoins, AStoredEndThatDoesNotParseMeansNoCoolDown) {
    FreeCoinWorld w;
    // Stored after the game has started but before the form opens, so it is the opening that has
    // to cope with the text.
    plat::PlayerPrefs::SetString("Watchedvideo_FreeShop", "next tuesday");
    w.OpenFromMenu();
    EXPECT_FALSE(w.CoverShown());
    EXPECT_EQ(plat::PlayerPrefs::GetString("Watchedvideo_FreeShop", "x"), "") << "cleared";
    EXPECT_TRUE(w.world.log().Contains("next tuesday")) << "logged";
    ASSERT_TRUE(w.Click(w.Button("Video")));
    EXPECT_EQ(w.services().RewardId, 6) << "the free-coins video was asked for";
}

TEST(FreeCoins, TheInGameVariantHasItsOwnBackgroundAndCloseAndLetsTheReviveCountDownOn) {
    FreeCoinWorld w;
    FormFreeCoin& form = w.form();
    FormSaveMe& revive = w.Get<FormSaveMe>();
    revive.Open();
    // Set by hand to stand for a revive count-down that is being held; closing the free-coins form
    // must release it.
    revive.isPauseRun = true;
    // Has to be set before Open for the form to come up with its in-game background and close
    // button.
    form.isShowInGame = true;
    form.Open();
    w.Advance(0.4);
    EXPECT_TRUE(form.bg->activeSelf());
    EXPECT_TRUE(form.btnClose->activeSelf());
    EXPECT_FALSE(form.btnBack->activeSelf());
    const int clicks = w.ClipPlays("gun_tap_00");
    ASSERT_TRUE(w.Click("Canvas/FormFreeCoin/btnClose"));
    EXPECT_EQ(w.ClipPlays("gun_tap_00") - clicks, 1);
    EXPECT_FALSE(form.isOpened);
    // The flag and the three objects return to the menu variant on closing, so a later opening
    // from the menu does not inherit the in-game look.
    EXPECT_FALSE(form.isShowInGame);
    EXPECT_FALSE(form.bg->activeSelf());
    EXPECT_FALSE(form.btnClose->activeSelf());
    EXPECT_TRUE(form.btnBack->activeSelf());
    EXPECT_FALSE(revive.isPauseRun) << "the revive count-down goes on";
}

TEST(FreeCoins, TheMenuVariantBlocksTheMenuAndGoesBackToIt) {
    FreeCoinWorld w;
    w.OpenFromMenu();
    EXPECT_FALSE(w.CanClick("Canvas/FormMenu/btnPlay"));
    ASSERT_TRUE(w.Click("Canvas/FormFreeCoin/btnBack"));
    w.Advance(0.8);
    // The exact list shows that the free-coins form has left and that the menu was not opened a
    // second time.
    EXPECT_EQ(w.Forms(), std::vector<std::string>{"FormMenu"});
}

} // namespace
