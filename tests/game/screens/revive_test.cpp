// The revive offer and its count-down in the whole game, opened the one way the game opens it
// (the match controller's show-revive operation) during a quiet match: the price over five
// openings, the ten-second count-down and the decline, the gem and video paths with their holds
// (the store and the in-game free coins reached from the not-enough popup among them),
// a revive video that completes too late, the count-down form, the revive counters' achievements,
// the special-sound cap and the tutorial's revive lesson.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound_special.hpp"
#include "core/stored_keys.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_coundown_return_game.hpp"
#include "screens/form_download.hpp"
#include "screens/form_free_coin.hpp"
#include "screens/form_rate.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_save_me.hpp"
#include "screens/form_tutorial.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/popup_not_enough.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

using road_test::RoadWorld;

// Only ShowSaveMe brings this wait. Cases that call offer().Open() themselves have the offer up at
// once and don't use it.
constexpr double kOfferAfter = 6; // the show-revive operation opens the offer 6 s later
constexpr double kFadeIn = 0.31;   // a form takes taps once it has faded in

// The world the cases below start from: stored progress past the tutorial unless a step is given,
// then a quiet match, then the offer. OpenOffer plays the match itself, so a case calls either it
// or PlayQuietMatch, not both. The two helpers use fatal asserts, which leave just the helper: the
// test that called it runs on after such a failure.
class ReviveWorld : public RoadWorld {
public:
    // The stored keys go to the base as a callback, because this body runs only when the base is
    // already built. The step is captured by value, so the callback doesn't depend on the
    // parameter's lifetime.
    explicit ReviveWorld(int storedStep = TutorialSteps::kDone)
        : RoadWorld([storedStep] {
              plat::PlayerPrefs::SetInt(StoredKeys::TutorialStep, storedStep);
              plat::PlayerPrefs::SetInt(StoredKeys::HasGiftDaily, 1);
          }) {
        StartUp();
    }

    FormSaveMe& offer() { return *hub().formSaveMe; }
    FormCoundownReturnGame& countdown() { return *hub().formCountdown; }
    // The number as the player reads it, so the cases compare strings: "8", not 8.
    std::string Seconds() { return offer().txtCount->text; }

    // Into a match through the menu, the intro enemy shot, then an empty field where nobody
    // shoots.
    void PlayQuietMatch() {
        ASSERT_TRUE(Click("Canvas/FormMenu/btnPlay"));
        Advance(0.65);
        ASSERT_TRUE(Click("Canvas/FormSelectGun/btnPlay"));
        Advance(0.65);
        ASSERT_TRUE(Click("Canvas/FormSelectMap/btnPlay"));
        Advance(2.05); // the loading cover
        // Waits frame by frame for the intro enemy. The limit of 1000 frames turns an enemy that
        // doesn't come into a failure at the next line instead of an endless loop.
        for (int i = 0; i < 1000 && StandingEnemy() < 0; ++i) Step();
        ASSERT_GE(StandingEnemy(), 0);
        ASSERT_TRUE(Click(PositionButton(StandingEnemy())));
        // With the spawn and shooting timers both pushed out to a million seconds, no new enemy or
        // shot disturbs the long waits that follow. They are set after the intro enemy is shot,
        // since the match needs that one to get going.
        gc().timeSpawn = 1e6f;
        gc().timeShootEnemy = 1e6f;
        Advance(2);
        ASSERT_TRUE(gc().isStarted);
    }
    // A quiet match and the offer open through the controller: it has just opened (its buttons
    // take taps once it has faded in, kFadeIn later).
    void OpenOffer() {
        PlayQuietMatch();
        gc().ShowSaveMe();
        // Stops just short of the opening, at 5.99 s, then goes on by single frames until the
        // offer is up. The cases can then measure their times from the opening itself; one long
        // wait would leave an unknown part of a second already counted.
        Advance(kOfferAfter - 0.01);
        for (int i = 0; i < 3 && !offer().isOpened; ++i) Step();
        ASSERT_TRUE(offer().isOpened);
    }
    bool PlayerShown() { return gc().skeletonChar->gameObject().activeSelf(); }
    plat::LocalAdNetwork& ads() { return ads_test::Network(scene()); }
};

// The expected prices fit one gem plus the step for each earlier opening, rounded down. With a
// step of 0.5 the five openings give 1, 1.5, 2, 2.5 and 3, shown as -1, -1, -2, -2, -3.
TEST(ReviveOffer, EachOpeningRaisesThePriceByTheTunable) {
    struct Case {
        float step;
        std::vector<std::string> costs;
    };
    const Case cases[] = {{0.5f, {"-1", "-1", "-2", "-2", "-3"}}, {1.0f, {"-1", "-2", "-3", "-4", "-5"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ReviveWorld w;
        w.services().indexIncReborn = c.step;
        w.OpenOffer();
        std::vector<std::string> costs{w.offer().txtCost->text};
        // Starts at 1 because OpenOffer has made the first opening and its price is already in the
        // list. Four more make the five that countSave reports.
        for (int opening = 1; opening < 5; ++opening) {
            w.offer().Close();
            w.Advance(0.5);
            w.offer().Open();
            costs.push_back(w.offer().txtCost->text);
        }
        EXPECT_EQ(costs, c.costs);
        EXPECT_EQ(w.offer().countSave, 5);
        EXPECT_EQ(w.offer().txtYourGem->text, "YOU HAVE: " + std::to_string(w.store().Gem()));
    }
}

TEST(ReviveOffer, TheCountDownRunsTenSecondsThenTheMatchEnds) {
    ReviveWorld w;
    // Taken before the offer opens, so that a tick sounding in the opening frame is counted too.
    const int ticks = w.ClipPlays("sfxCountDown");
    w.OpenOffer();
    struct Mark {
        double at; // seconds after the opening
        const char* shown;
    };
    // The number shown is 9 less the whole seconds gone: at 4.5 s it is 9 - 4 = 5, at 9.5 s it is
    // 0. The marks lie at half seconds, away from the changes, so a frame more or less doesn't
    // matter.
    const Mark marks[] = {{0.5, "9"}, {1.5, "8"}, {4.5, "5"}, {8.5, "1"}, {9.5, "0"}};
    double now = 0;
    for (const Mark& m : marks) {
        // Advance takes a length of time, not a moment, so `now` keeps the last mark and the
        // difference is played.
        w.Advance(m.at - now);
        now = m.at;
        EXPECT_EQ(w.Seconds(), m.shown) << m.at << " s";
        EXPECT_TRUE(w.offer().isOpened);
    }
    EXPECT_EQ(w.ClipPlays("sfxCountDown") - ticks, 10) << "one tick per number";
    // 9.5 s and 0.55 s make 10.05 s, just past the end of the count.
    w.Advance(0.55);
    EXPECT_FALSE(w.offer().isOpened) << "closed 10 s after the opening";
    EXPECT_FALSE(w.Get<FormGameOver>().isOpened);
    w.Advance(1.05);
    EXPECT_TRUE(w.Get<FormGameOver>().isOpened) << "the match ends 1 s later";
    EXPECT_FALSE(w.countdown().isOpened);
}

TEST(ReviveOffer, WhenTimeRunsOutAPromptThatOpensTakesOverTheEnd) {
    struct Case {
        const char* what;
        int matchesPlayed;
        int pushEnable;
        bool rate, download; // the prompt that opens at the time-out
    };
    // The rate row has the promoted game on offer as well, so it also shows that the fourth match
    // brings the rate prompt and not the download one.
    const Case cases[] = {
        {"no prompt", 1, 0, false, false},
        {"the rate prompt (the fourth match)", 4, 1, true, false},
        {"the download prompt (the third match)", 3, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReviveWorld w;
        w.OpenOffer();
        // Set with the offer already up: the choice of prompt follows the values found when the
        // time runs out.
        w.store().SetMatchPlayed(c.matchesPlayed);
        w.services().PushEnable = c.pushEnable;
        w.Advance(10.05);
        ASSERT_FALSE(w.offer().isOpened);
        EXPECT_EQ(w.hub().formRate->isOpened, c.rate);
        EXPECT_EQ(w.hub().formDownload->isOpened, c.download);
        // Long enough for the match end that follows a time-out by 1 s, so a result missing here
        // was held back by the prompt and isn't merely late.
        w.Advance(1.05);
        EXPECT_EQ(w.Get<FormGameOver>().isOpened, !c.rate && !c.download) << "a prompt's own close ends the match";
    }
}

TEST(ReviveOffer, TheDeclineActsFromSevenOn) {
    struct Case {
        double after;
        bool declines;
    };
    // The count reaches seven 2 s after the opening, so 1.95 s (still "8") and 2.05 s ("7") stand
    // on either side of the limit. The first row is the earliest moment the button takes a tap.
    const Case cases[] = {{kFadeIn, false}, {1.5, false}, {1.95, false}, {2.05, true}, {6.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        ReviveWorld w;
        w.OpenOffer();
        w.Advance(c.after);
        // The assert says the tap reached the button, which holds in the refused rows too. Whether
        // it had an effect is checked next.
        ASSERT_TRUE(w.Click("Canvas/FormSaveMe/btnClose"));
        EXPECT_EQ(w.offer().isOpened, !c.declines);
        // The latest refused row ends at 1.95 + 1.05 = 3 s, well before the ten seconds are up, so
        // a result seen there could not come from the time-out.
        w.Advance(1.05);
        EXPECT_EQ(w.Get<FormGameOver>().isOpened, c.declines) << "the match ends 1 s after a decline";
        EXPECT_FALSE(w.countdown().isOpened);
    }
}

TEST(ReviveOffer, EnoughGemsReviveAtOnce) {
    ReviveWorld w;
    w.store().SetGem(5);
    w.OpenOffer();
    w.Advance(kFadeIn);
    ASSERT_TRUE(w.Click("Canvas/FormSaveMe/btnGem"));
    // The first opening costs one gem: 5 - 1 = 4.
    EXPECT_EQ(w.store().Gem(), 4);
    EXPECT_FALSE(w.offer().isOpened);
    EXPECT_TRUE(w.countdown().isOpened);
    EXPECT_EQ(w.services().loggedEvents, std::vector<std::string>{"buyReborn_UseGem"});
    // The offer's 10 s and the 1 s to the match end make 11 s, so a count that was still running
    // would have shown the result by now.
    w.Advance(12);
    EXPECT_FALSE(w.Get<FormGameOver>().isOpened) << "the stopped count-down ends no match";
}

TEST(ReviveOffer, ShortOfGemsTheCountHoldsWhileThePopupOrTheStoreOrTheFreeCoinsAreUp) {
    enum Leave { Close, Store, FreeCoins };
    struct Case {
        const char* name; // how the player leaves the not-enough popup
        Leave leave;
    };
    const Case cases[] = {
        {"closes the popup", Close}, {"goes to the store and back", Store}, {"goes to the free coins and back", FreeCoins}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReviveWorld w;
        // Zero gems can't pay even the first price of one, so the gem button leads to the popup.
        w.store().SetGem(0);
        w.OpenOffer();
        w.Advance(1.5);
        ASSERT_EQ(w.Seconds(), "8");
        ASSERT_TRUE(w.Click("Canvas/FormSaveMe/btnGem"));
        PopupNotEnough& popup = *w.hub().popupNotEnough;
        EXPECT_TRUE(popup.isOpened);
        EXPECT_EQ(popup.id, 1) << "gems";
        EXPECT_TRUE(popup.isShowShopInGame);
        EXPECT_EQ(w.ClipPlays("notEnoughCoinGem"), 1);
        EXPECT_TRUE(w.offer().isPauseRun);
        // Without the hold the count would stand at 6.5 s here and show "3".
        w.Advance(5);
        EXPECT_EQ(w.Seconds(), "8") << "held";
        if (c.leave == Store) {
            // Called directly, whereas the free coins below are reached by a tap on the popup's
            // button.
            popup.GoToShop();
            w.Advance(1);
            FormShopCoin& store = *w.hub().formShopCoin;
            ASSERT_TRUE(store.isOpened);
            EXPECT_TRUE(w.offer().isPauseRun) << "still held while the store is up";
            w.Advance(3);
            EXPECT_EQ(w.Seconds(), "8");
            store.Close();
        } else if (c.leave == FreeCoins) {
            ASSERT_TRUE(w.Click("Canvas/PopupNotEnough/panel/btnFree"));
            w.Advance(1);
            FormFreeCoin& free = *w.hub().formFreeCoin;
            ASSERT_TRUE(free.isOpened);
            EXPECT_TRUE(free.isShowInGame) << "the in-game variant";
            EXPECT_TRUE(free.bg->activeSelf()) << "over the round, on its own background";
            EXPECT_FALSE(free.btnBack->activeSelf());
            EXPECT_TRUE(w.offer().isPauseRun) << "still held while the free coins are up";
            w.Advance(3);
            EXPECT_EQ(w.Seconds(), "8");
            ASSERT_TRUE(w.Click("Canvas/FormFreeCoin/btnClose"));
            EXPECT_FALSE(free.isOpened);
        } else {
            popup.OnClickClose();
        }
        EXPECT_FALSE(w.offer().isPauseRun);
        EXPECT_TRUE(w.offer().isOpened) << "back to the offer";
        // One frame is enough for the next number, although the hold began in the middle of a
        // second: the rest of that second is not waited for again. From there the numbers follow
        // at their usual pace, "6" a second later.
        w.Step();
        EXPECT_EQ(w.Seconds(), "7") << "and the count goes on";
        w.Advance(1);
        EXPECT_EQ(w.Seconds(), "6");
        // Neither the refused purchase nor the way back took or gave a gem.
        EXPECT_EQ(w.store().Gem(), 0);
    }
}

TEST(ReviveOffer, TheVideoHoldsTheCountWhileItShowsAndRevives) {
    ReviveWorld w;
    w.OpenOffer();
    w.Advance(8.5);
    ASSERT_EQ(w.Seconds(), "1");
    // Only 1.5 s of the count are left, so a 31 s video outlasts it by far. It is set before the
    // tap that starts the video.
    w.ads().settings.videoSeconds = 31; // longer than the time left
    ASSERT_TRUE(w.Click("Canvas/FormSaveMe/btnVideo"));
    EXPECT_EQ(ads_test::ShownVideo(w.scene()), FormSaveMe::kVideoRevive);
    w.Advance(30);
    EXPECT_TRUE(w.offer().isOpened) << "a video longer than the time left does not end the offer";
    EXPECT_EQ(w.Seconds(), "1");
    w.Advance(1.05); // the video ends; its grant comes in the next frame
    EXPECT_TRUE(w.countdown().isOpened);
    EXPECT_FALSE(w.offer().isOpened);
    // Longer than the 4 s of the return count-down, so the revive has taken place when the player
    // is looked for.
    w.Advance(6);
    EXPECT_FALSE(w.Get<FormGameOver>().isOpened);
    EXPECT_TRUE(w.PlayerShown()) << "revived";
}

TEST(ReviveOffer, AVideoThatCompletesAfterTheOfferEndedRevivesNobody) {
    struct Case {
        const char* end;
        bool decline;
    };
    const Case cases[] = {{"timed out", false}, {"declined", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        ReviveWorld w;
        w.OpenOffer();
        w.Advance(8.5);
        // The offer is left running with the video asked for but not shown. The reward can then be
        // raised by hand once the offer has ended.
        w.ads().settings.fill = false; // no advert shows, so nothing holds the count
        ASSERT_TRUE(w.Click("Canvas/FormSaveMe/btnVideo"));
        // At 8.5 s the number is "1", past the limit of seven, so the decline is accepted.
        if (c.decline) {
            ASSERT_TRUE(w.Click("Canvas/FormSaveMe/btnClose"));
        }
        // 8.5 s and 2 s pass the ten-second end, which closes the offer in the row without a
        // decline.
        w.Advance(2);
        ASSERT_FALSE(w.offer().isOpened);
        // Read after the offer has ended and before the reward comes, so a difference can only be
        // the late reward's doing.
        const int revives = w.store().TimesRevive();
        w.ads().Raise({plat::AdEventKind::VideoRewarded, {}, {}}); // the network's late reward
        w.Step(2);
        EXPECT_EQ(w.store().TimesWatchVideo(), 1) << "granted, for the revive id";
        EXPECT_FALSE(w.countdown().isOpened);
        EXPECT_EQ(w.store().TimesRevive(), revives);
        // Outlasts a 4 s return count-down, so a revive wrongly started by the reward would show
        // in the checks below.
        w.Advance(5);
        EXPECT_TRUE(w.Get<FormGameOver>().isOpened) << "the match stays over";
        EXPECT_FALSE(w.PlayerShown()) << "nobody was revived";
    }
}

TEST(ReviveCountDown, ThreeTwoOneStartThenTheReviveAtFourSeconds) {
    ReviveWorld w;
    w.store().SetGem(5);
    w.OpenOffer();
    w.Advance(kFadeIn);
    // The offer was opened here without a fatal shot, so the flag is raised by hand. The revive is
    // what lowers it, which is how the end of this test recognises it.
    w.gc().isGameOver = true; // as after the shot that called the offer
    ASSERT_TRUE(w.Click("Canvas/FormSaveMe/btnGem"));
    FormCoundownReturnGame& countdown = w.countdown();
    struct Mark {
        double at;
        const char* shown;
    };
    // The marks stand 0.02 s on either side of the first change and of the 4 s end, pinning both
    // moments to within a few frames.
    const Mark marks[] = {{0.02, "3"}, {0.98, "3"}, {1.02, "2"}, {2.02, "1"}, {3.02, "Start!"}, {3.98, "Start!"}};
    double now = 0;
    for (const Mark& m : marks) {
        w.Advance(m.at - now);
        now = m.at;
        EXPECT_EQ(countdown.txtCountdown->text, m.shown) << m.at << " s";
        EXPECT_TRUE(countdown.isOpened);
    }
    EXPECT_TRUE(w.gc().isGameOver);
    // 3.98 s and 0.04 s make 4.02 s, just past the end.
    w.Advance(0.04);
    EXPECT_FALSE(countdown.isOpened) << "closed at 4 s";
    EXPECT_EQ(countdown.txtCountdown->text, "");
    w.Advance(0.35);
    EXPECT_FALSE(w.gc().isGameOver) << "revived";
}

TEST(ReviveCountDown, TheTenthAndFiftiethReviveRevealTheirAchievements) {
    struct Case {
        int before;
        bool reveals52, reveals53;
    };
    // The reveal comes when the new total is exactly 10 or 50: nine earlier revives make ten and
    // reveal 52, while ten make eleven and reveal nothing. The rows on both sides of each total
    // would catch a test for "at least".
    const Case cases[] = {{0, false, false}, {8, false, false}, {9, true, false}, {10, false, false}, {49, false, true}, {50, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        ReviveWorld w;
        w.store().SetTimesRevive(c.before);
        // Opening the count-down is itself what counts a revive, so no match or offer is needed
        // here.
        w.countdown().Open();
        EXPECT_EQ(w.store().TimesRevive(), c.before + 1);
        EXPECT_EQ(plat::PlayerPrefs::GetInt(StoredKeys::PatternKey(StoredKeys::AchievementReveal, 52), 0), c.reveals52 ? 1 : 0);
        EXPECT_EQ(plat::PlayerPrefs::GetInt(StoredKeys::PatternKey(StoredKeys::AchievementReveal, 53), 0), c.reveals53 ? 1 : 0);
    }
}

TEST(ReviveOffer, TheSpecialSoundIsCappedWhileTheOfferIsUp) {
    struct Case {
        float volume, whileOpen;
    };
    // While the offer is up the volume is the smaller of its own value and 0.4. The rows at 0.41
    // and 0.4 stand at the limit, and 0.2 shows that a quieter sound isn't raised.
    const Case cases[] = {{0.8f, 0.4f}, {0.41f, 0.4f}, {0.4f, 0.4f}, {0.2f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        ReviveWorld w;
        plat::AudioSource& special = *SoundSpecial::Instance()->theaudio;
        w.PlayQuietMatch();
        // Must come before the offer opens, since the volume of that moment is the one given back
        // at the close.
        special.SetVolume(c.volume);
        w.gc().ShowSaveMe();
        w.Advance(kOfferAfter + 0.01);
        EXPECT_FLOAT_EQ(special.volume(), c.whileOpen);
        // Past the first 2 s, in which the close button would be ignored and the volume stay
        // capped.
        w.Advance(2.5);
        ASSERT_TRUE(w.Click("Canvas/FormSaveMe/btnClose"));
        EXPECT_FLOAT_EQ(special.volume(), c.volume) << "given back at the close";
        EXPECT_FALSE(special.isPlaying());
        EXPECT_EQ(w.offer().volumeCurrent, 0);
    }
}

TEST(ReviveOffer, TheTutorialsReviveLessonShowsTenAndWaits) {
    for (int step : {7, 8}) {
        SCOPED_TRACE(step);
        ReviveWorld w(TutorialSteps::kDone);
        FormTutorial& tutorial = w.Get<FormTutorial>();
        // The overlay's gem highlight: its first child's first child shows the price.
        plat::Text& price = *tutorial.btGem->Child(0)->Child(0)->GetComponent<plat::Text>();
        w.PlayQuietMatch();
        // The lesson's step is set only after the match has been played with the tutorial done, so
        // the lesson doesn't get in the way of the menu taps or the intro enemy.
        tutorial.idTut = step;
        w.offer().Open();
        EXPECT_TRUE(tutorial.isOpened);
        EXPECT_EQ(price.text, "-1");
        // Two seconds more than a whole count-down, so an offer that is still open was not being
        // timed.
        w.Advance(12);
        EXPECT_TRUE(w.offer().isOpened);
        EXPECT_EQ(w.Seconds(), "10") << "no count-down in the lesson";
        // Called directly, and at a time when an ordinary offer would have accepted the decline.
        w.offer().CloseButton();
        EXPECT_TRUE(w.offer().isOpened) << "no decline in the lesson";
    }
}

// The lesson's highlights used to have no action: pressed, they left the lesson stuck.
TEST(ReviveOffer, TheLessonsHighlightsDoWhatTheOffersButtonsDo) {
    ReviveWorld w(TutorialSteps::kDone);
    FormTutorial& tutorial = w.Get<FormTutorial>();
    w.store().SetGem(3);
    w.PlayQuietMatch();
    tutorial.idTut = TutorialSteps::kReviveFirst;
    w.offer().Open();
    w.Advance(kFadeIn);
    // Taps through the explaining pages up to the gem page, with a short wait after each tap for
    // the next page to take it.
    for (int page = TutorialSteps::kReviveFirst; page < TutorialSteps::kReviveGem; ++page) {
        ASSERT_TRUE(w.Click("Canvas/FormTutorial/imgFrame/btnClick"));
        w.Advance(0.3);
    }
    ASSERT_EQ(tutorial.idTut, TutorialSteps::kReviveGem);
    // The path the lesson itself names as the next press must be the highlight that is tapped
    // below.
    ASSERT_EQ(tutorial.NextPress(), "Canvas/FormTutorial/btGem");
    ASSERT_TRUE(w.Click("Canvas/FormTutorial/btGem"));
    EXPECT_EQ(tutorial.idTut, TutorialSteps::kThirdMissEnds) << "the lesson goes on";
    EXPECT_EQ(w.store().Gem(), 2) << "the offer's gem revive";
    EXPECT_FALSE(tutorial.isOpened);
    EXPECT_TRUE(w.countdown().isOpened);
}

// The video highlight (the lesson does not show it today), pressed, starts the offer's revive video.
TEST(ReviveOffer, TheLessonsVideoHighlightStartsTheReviveVideo) {
    ReviveWorld v(TutorialSteps::kDone);
    FormTutorial& lesson = v.Get<FormTutorial>();
    v.PlayQuietMatch();
    lesson.idTut = TutorialSteps::kReviveFirst;
    v.offer().Open();
    v.Advance(kFadeIn);
    // Switched on by hand, then given a frame, so that the tap can find it.
    lesson.btFreeVideo->SetActive(true);
    v.Step();
    ASSERT_TRUE(v.Click("Canvas/FormTutorial/btFreeVideo"));
    EXPECT_EQ(ads_test::ShownVideo(v.scene()), FormSaveMe::kVideoRevive);
}

TEST(ReviveOffer, TheLessonsGemButtonMovesTheTutorialOn) {
    ReviveWorld w(TutorialSteps::kDone);
    FormTutorial& tutorial = w.Get<FormTutorial>();
    plat::GameObject& gem = *tutorial.btGem;
    w.store().SetGem(3);
    w.PlayQuietMatch();
    tutorial.idTut = TutorialSteps::kReviveFirst;
    w.offer().Open();
    // Turns the pages by direct calls, so no fade-in or frames are needed between them as with
    // taps.
    for (int page = TutorialSteps::kReviveFirst; page < TutorialSteps::kReviveGem; ++page) tutorial.OnClickContinue();
    ASSERT_EQ(tutorial.idTut, TutorialSteps::kReviveGem);
    EXPECT_TRUE(gem.activeSelf()) << "the gem button is highlighted";
    w.offer().BtnBuyReborn();
    EXPECT_EQ(tutorial.idTut, TutorialSteps::kThirdMissEnds);
    // The step is stored as well as held in memory, so a relaunch would find the lesson already
    // moved on.
    EXPECT_EQ(plat::PlayerPrefs::GetInt(StoredKeys::TutorialStep, 0), TutorialSteps::kThirdMissEnds);
    EXPECT_FALSE(gem.activeSelf());
    EXPECT_FALSE(tutorial.isOpened);
    // The same purchase outside the lesson logs buyReborn_UseGem, as the enough-gems case shows.
    EXPECT_TRUE(w.services().loggedEvents.empty()) << "no analytics event in the lesson";
    EXPECT_EQ(w.store().Gem(), 2);
    EXPECT_TRUE(w.countdown().isOpened);
}

} // namespace
