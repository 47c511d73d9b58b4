// The bundle packs: the pack form's count-downs (fresh, stored, in the past, unreadable, starting
// over), the pack it shows next after closing for every bought set, each pack's contents, the
// result screen's offer mode, the grant and its popup, equip now per pack and the roads it leaves
// by; through clicks, menu -> PACKS -> buy -> equip now, and a third game over's pack offer to the
// picker and back to the result screen, with one full-screen form at every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "match/character_item.hpp"
#include "match/preview_dressing.hpp"
#include "platform/anim/skeleton_graphic.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/store/date_time.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_save_me.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_select_pack.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/popup_gift_pack.hpp"
#include "shop/popup_not_enough.hpp"
#include "shop/shop_coin_content.hpp"
#include "tests/game/ads_seen.hpp"
#include "tests/game/screens/road_world.hpp"

namespace shop_test {
namespace {

using Prefs = plat::PlayerPrefs;
using road_test::RoadWorld;

// The game after start-up (tutorial done, today's login reward taken) with the menu open.
struct PackWorld : RoadWorld {
    // The saved values are written in the callback given to the base class, before StartUp runs in
    // the body, so start-up already finds them. The caller's own values come last and can replace
    // the two defaults.
    explicit PackWorld(const std::function<void()>& saved = {})
        : RoadWorld([&] {
              Prefs::SetInt("TutorialStep", 25);
              Prefs::SetInt("hasGiftDaily", 1);
              // The default argument is an empty function, and calling an empty std::function
              // would throw.
              if (saved) saved();
          }) {
        StartUp();
    }
    FormPack& pack() { return *hub().formPack; }
    PopupGiftPack& gift() { return *hub().popupGiftPack; }
    plat::DateTime Now() { return world.clock().Now(); }
    std::vector<std::string> Labels() {
        return {pack().txt_Time_Pack1->text, pack().txt_Time_Pack2->text, pack().txt_Time_Pack3->text};
    }
    // The pack number is set before opening because the form shows the pack that idPack names at
    // that moment. The wait afterwards lets the form finish opening before anything is clicked.
    void OpenPack(int id = 0) {
        pack().idPack = id;
        pack().Open();
        Advance(0.35);
    }
    // The forms open now that are not the overlays opened over a screen (pack form, picker).
    int FullScreenForms() {
        int n = 0;
        for (const std::string& f : Forms())
            if (f != "FormPack" && f != "FormSelectPack") ++n;
        return n;
    }
    // Steps `seconds`, checking at every frame that one full-screen form at most is open, and
    // never the pack form together with the picker.
    void Walk(double seconds) {
        // The end is worked out in whole microseconds, 0.4 s being 400000, and time moves a frame
        // at a time, so a walk can run slightly past the length asked for.
        const plat::Micros end = plat::Time::NowMicros() + static_cast<plat::Micros>(seconds * 1e6);
        while (plat::Time::NowMicros() < end) {
            Step();
            // A failed ASSERT returns only from Walk, not from the test that called it, so the
            // test goes on to its next step after such a failure.
            ASSERT_LE(FullScreenForms(), 1) << "at " << plat::Time::time() << " s: " << ::testing::PrintToString(Forms());
            ASSERT_FALSE(IsOpen("FormPack") && IsOpen("FormSelectPack")) << "at " << plat::Time::time() << " s";
        }
    }
    // The attachment shown in the preview's "Hair" slot stands for what the character wears. A
    // missing slot gives the same "?" every time, so a check that the hair has changed would fail
    // instead of passing unnoticed.
    std::string Hair() {
        plat::Slot* slot = hub().formMenu->charItem->skeletonCharacter->skeleton().FindSlot("Hair");
        return slot ? slot->attachment() : "?";
    }
};

TEST(PackCountDowns, TheFirstOpeningShowsEachPacksFullLengthThenCountsDown) {
    PackWorld w;
    // The time is taken before the form opens, because the stored ends are expected to be exactly
    // this moment plus each pack's length.
    const plat::DateTime opened = w.Now();
    w.pack().Open();
    w.Step();
    EXPECT_EQ(w.Labels(), (std::vector<std::string>{"2:00:00", "4:00:00", "8:00:00"}));
    w.world.clock().Advance(1);
    w.Step();
    EXPECT_EQ(w.Labels(), (std::vector<std::string>{"1:59:59", "3:59:59", "7:59:59"}));
    // Together with the one second before, 3662 s have now passed. Pack 1 has 7200 - 3662 = 3538 s
    // left, which reads 0:58:58.
    w.world.clock().Advance(3600 + 61);
    w.Step();
    EXPECT_EQ(w.Labels(), (std::vector<std::string>{"0:58:58", "2:58:58", "6:58:58"}));
    const char* keys[] = {"Pack1_Timer", "Pack2_Timer", "Pack3_Timer"};
    const int seconds[] = {7200, 14400, 28800};
    // The ends are still those fixed at the first opening. The labels count down against them, and
    // the stored text does not move with the clock.
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(Prefs::GetString(keys[p], ""), opened.AddSeconds(seconds[p]).ToPackedText()) << "the end is stored";
}

TEST(PackCountDowns, AStoredEndIsKeptOneInThePastOrUnreadableStartsOverAtFullLength) {
    const struct {
        const char* name;
        double aheadSeconds; // the stored end from now; ignored when `text` is set
        const char* text;
        const char* label;
        bool logged;
    } cases[] = {
        {"ninety seconds ahead", 90, nullptr, "0:01:30", false},
        {"in the past", -10, nullptr, "2:00:00", false},
        {"zero", 0, "0", "2:00:00", false},
        {"not a date", 0, "half past nine", "2:00:00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PackWorld w;
        const plat::DateTime now = w.Now();
        // The end must be stored before the form opens, which is when a saved count-down is taken
        // up.
        Prefs::SetString("Pack1_Timer", c.text ? std::string(c.text) : now.AddSeconds(c.aheadSeconds).ToPackedText());
        w.pack().Open();
        w.Step(2); // the past end starts over in the first frame; its label shows from the next
        EXPECT_EQ(w.pack().txt_Time_Pack1->text, c.label);
        EXPECT_EQ(w.pack().txt_Time_Pack2->text, "4:00:00") << "the other packs start fresh";
        const std::optional<plat::DateTime> stored = plat::DateTime::ParsePacked(Prefs::GetString("Pack1_Timer", ""));
        ASSERT_TRUE(stored.has_value()) << "a readable end is stored again";
        // Only the end ninety seconds ahead survives. The other three cases have a value of zero
        // or less here, and each must be replaced by a full 7200 s from now.
        EXPECT_EQ(*stored, c.aheadSeconds > 0 ? now.AddSeconds(c.aheadSeconds) : now.AddSeconds(7200));
        bool mentioned = false;
        // The log is searched for the key's name. A past end and a plain "0" are ordinary and must
        // stay silent; only text that cannot be read as a date is reported.
        for (const auto& e : w.world.log().Entries()) mentioned = mentioned || e.text.find("Pack1_Timer") != std::string::npos;
        EXPECT_EQ(mentioned, c.logged);
    }
}

TEST(PackCountDowns, ACountDownAtZeroStartsOverAndTheEndsAreStoredAtQuit) {
    PackWorld w;
    w.pack().Open();
    w.Step();
    w.world.clock().Advance(7200);
    w.Step(2);
    // The first two labels agree for different reasons: pack 1 reached zero and began again at two
    // hours, while pack 2 has simply used two of its four. Pack 3 has six of eight left.
    EXPECT_EQ(w.Labels(), (std::vector<std::string>{"2:00:00", "2:00:00", "6:00:00"}));
    EXPECT_EQ(w.store().BoughtPack1(), 0) << "nothing expires";
    const std::string end = Prefs::GetString("Pack3_Timer", "");
    // The stored text is spoilt on purpose. Finding the old end again after quitting shows that it
    // is written from the running form and not just left as it was.
    Prefs::SetString("Pack3_Timer", "0");
    w.pack().OnApplicationQuit();
    EXPECT_EQ(Prefs::GetString("Pack3_Timer", ""), end);
}

TEST(PackForm, EachPackShowsItsTitleContentsScaleTabAndOneBuyButton) {
    const struct {
        int pack;
        const char* title;
        std::vector<std::string> gifts;
        float scale;
    } cases[] = {{0, "STARTER PACK", {"+10", "+500", "+1", "+1"}, 1.0f},
                 {1, "ULTRA SPIRIT PACK", {"+30", "+1200", "+3", "+1"}, 1.4f},
                 {2, "STORM SUPER PACK", {"+60", "+2000", "+5", "+1"}, 1.4f}};
    PackWorld w;
    w.OpenPack();
    FormPack& pack = w.pack();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        pack.SelectPack(c.pack);
        EXPECT_EQ(pack.idPack, c.pack);
        EXPECT_EQ(pack.txt_Title->text, c.title);
        std::vector<std::string> gifts;
        for (const auto& t : pack.txtGifts) gifts.push_back(t->text);
        EXPECT_EQ(gifts, c.gifts);
        EXPECT_FLOAT_EQ(pack.transMap->transform().localScale.x, c.scale);
        EXPECT_FLOAT_EQ(pack.transMap->transform().localScale.y, c.scale);
        EXPECT_EQ(pack.imgItemFinal->sprite, pack.lstSpriGiftFinal[static_cast<size_t>(c.pack)]);
        EXPECT_EQ(pack.lstImgTitle->sprite, pack.lstSprTitle[static_cast<size_t>(c.pack)]);
        // The images in lstImgItems all take one and the same sprite, picked by the pack number.
        for (const auto& item : pack.lstImgItems) EXPECT_EQ(item->sprite, pack.lstSprItems[static_cast<size_t>(c.pack)]);
        // The buttons, old prices, timers, characters and tabs are parallel lists indexed by pack.
        // For each of the three indexes, only the chosen pack's entries may be active, so a new
        // pack needs an entry in every list.
        for (int i = 0; i < 3; ++i) {
            const bool selected = i == c.pack;
            EXPECT_EQ(pack.lstBtn[static_cast<size_t>(i)]->activeSelf(), selected);
            EXPECT_EQ(pack.lstTxtPriceOld[static_cast<size_t>(i)]->activeSelf(), selected);
            EXPECT_EQ(pack.lssTextTime[static_cast<size_t>(i)]->activeSelf(), selected);
            EXPECT_EQ(pack.lstImgChar[static_cast<size_t>(i)]->gameObject().activeSelf(), selected);
            // The tab's children are found by position: the label is child 0 and the marker child
            // 2. Reordering them in the form would break this check.
            plat::GameObject& tab = *pack.tabSelect[static_cast<size_t>(i)];
            EXPECT_EQ(tab.GetComponent<plat::Image>()->sprite, pack.imgStt[selected ? 1 : 0]);
            const plat::Color color = tab.Child(0)->GetComponent<plat::Text>()->color;
            EXPECT_EQ(color, selected ? (plat::Color{209 / 255.0f, 76 / 255.0f, 35 / 255.0f, 1}) : (plat::Color{30 / 255.0f, 64 / 255.0f, 4 / 255.0f, 1}));
            EXPECT_EQ(tab.Child(2)->activeSelf(), selected) << "the marker";
        }
    }
    // Valid packs are 0 to 2. The loop ended on pack 2, so that is what must still be selected
    // after the unknown number.
    pack.SelectPack(3);
    EXPECT_EQ(pack.idPack, 2) << "an unknown pack changes nothing";
}

TEST(PackForm, ClosingChoosesTheNextPackForEveryBoughtSetAndHidesBoughtTabs) {
    // The next pack is not simply the lowest one unbought: with only pack 2 bought the form moves
    // to 1, although 0 is free as well. With 0 and 2 bought it is also 1, with 1 and 2 it is 0,
    // and with everything bought it falls back to 0.
    const struct {
        std::vector<int> bought;
        int next;
    } cases[] = {{{}, 0}, {{0}, 1}, {{1}, 0}, {{2}, 1}, {{0, 1}, 2}, {{0, 2}, 1}, {{1, 2}, 0}, {{0, 1, 2}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bought));
        PackWorld w;
        // The setter is chosen as a pointer to a member function and called on the store with 1.
        // This happens before the form opens, so the form sees the purchases from the start.
        for (int p : c.bought) (w.store().*(p == 0 ? &ConfigManager::SetBoughtPack1 : p == 1 ? &ConfigManager::SetBoughtPack2 : &ConfigManager::SetBoughtPack3))(1);
        // Every case opens on pack 2, so a number that Close failed to change would be noticed,
        // except for packs 0 and 1 bought, where 2 is also the right answer.
        w.OpenPack(2);
        w.pack().Close();
        EXPECT_EQ(w.pack().idPack, c.next);
        for (int p = 0; p < 3; ++p) {
            const bool bought = std::find(c.bought.begin(), c.bought.end(), p) != c.bought.end();
            EXPECT_EQ(w.pack().tabSelect[static_cast<size_t>(p)]->activeSelf(), !bought) << "tab " << p;
        }
        w.Advance(0.35);
        w.pack().Open();
        EXPECT_EQ(w.pack().txt_Title->text, ShopCoinContent::kBundlePacks[static_cast<size_t>(c.next)].title) << "shown next time";
    }
}

// The result screen opened over an ended match with pack `offered`'s game-over count one short.
struct ResultWorld : PackWorld {
    // The counts 2, 5 and 8 are each one short, so the game over opened below brings the chosen
    // pack to its 3rd, 6th or 9th and triggers its offer.
    explicit ResultWorld(int offered = 0)
        : PackWorld([offered] { Prefs::SetInt(offered == 0 ? "countShowPack1Ingame" : offered == 1 ? "countShowPack2Ingame" : "countShowPack3Ingame",
                                              offered == 0 ? 2 : offered == 1 ? 5 : 8); }) {
        hub().formMenu->Close();
        Advance(0.35);
        over().indexRdMatchShowX2 = 100;
        over().Open();
        // The offer does not appear together with the result screen but after a delay. The added
        // 0.35 s is the same wait OpenPack gives the form to finish opening.
        Advance(1.35 + 0.35);
    }
    FormGameOver& over() { return *hub().formGameOver; }
};

TEST(PackForm, TheResultScreensOfferOfPackTwoShowsNoTabsAndClosingShowsTheEffectsAgain) {
    ResultWorld w(2);
    ASSERT_TRUE(w.pack().isOpened);
    EXPECT_TRUE(w.pack().isOffTab);
    EXPECT_EQ(w.pack().idPack, 2);
    EXPECT_EQ(w.pack().txt_Title->text, "STORM SUPER PACK");
    for (const auto& tab : w.pack().tabSelect) EXPECT_FALSE(tab->activeSelf());
    EXPECT_FALSE(w.over().eff1->activeSelf());
    ASSERT_TRUE(w.Click("Canvas/FormPack/btnClose"));
    // The offer mode has to end with the close. The tabs are hidden while it is on, and the same
    // form is later opened from the menu, where they are needed.
    EXPECT_FALSE(w.pack().isOffTab);
    for (auto* effect : {&w.over().eff1, &w.over().eff2, &w.over().eff3, &w.over().eff4}) EXPECT_TRUE((*effect)->activeSelf());
    EXPECT_TRUE(w.pack().tabSelect[1]->activeSelf());
    EXPECT_TRUE(w.pack().tabSelect[2]->activeSelf());
}

TEST(PackGrant, EachBuyButtonGrantsItsPackAndThePopupShowsWhatCameWithIt) {
    // Only the starter pack brings an epic box. The first three texts are the gems, coins and
    // boxes; the fourth is "+1" for every pack and belongs to the final gift, whose picture is
    // checked separately.
    const struct {
        int pack;
        int gems, coins, boxes, epic;
        std::vector<std::string> texts;
    } cases[] = {{0, 10, 500, 1, 1, {"+10", "+500", "+1", "+1"}},
                 {1, 30, 1200, 3, 0, {"+30", "+1200", "+3", "+1"}},
                 {2, 60, 2000, 5, 0, {"+60", "+2000", "+5", "+1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        PackWorld w;
        w.OpenPack(c.pack);
        // The balances are read just before the click, so the differences below are the grant
        // alone, whatever the game starts with.
        const int gems = w.store().Gem(), coins = w.store().Coin();
        const int boxes = w.store().CountBoxNormal(), epic = w.store().CountBoxEpic();
        ASSERT_TRUE(w.Click("Canvas/FormPack/panel/btnBuy" + std::to_string(c.pack)));
        EXPECT_EQ(w.services().ItemId, 15 + c.pack);
        EXPECT_EQ(w.store().Gem() - gems, c.gems);
        EXPECT_EQ(w.store().Coin() - coins, c.coins);
        EXPECT_EQ(w.store().CountBoxNormal() - boxes, c.boxes);
        EXPECT_EQ(w.store().CountBoxEpic() - epic, c.epic);
        // The saved keys count packs from one while the code counts from zero: pack 0 is stored
        // under "BoughtPack1".
        EXPECT_EQ(Prefs::GetInt("BoughtPack" + std::to_string(c.pack + 1), 0), 1);
        ASSERT_TRUE(w.gift().isOpened);
        std::vector<std::string> texts;
        for (const auto& t : w.gift().lstTxtItems) texts.push_back(t->text);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(w.gift().lstImgItems[3]->sprite, ShopCoinContent::kBundlePacks[static_cast<size_t>(c.pack)].finalGiftSprite);
        EXPECT_FALSE(w.gift().btnEquip->gameObject().activeSelf());
        w.Advance(0.8);
        EXPECT_FLOAT_EQ(w.gift().lstScaleIn[0]->transform().localScale.x, 1) << "the rows scaled in over 0.8 s";
        EXPECT_FALSE(w.gift().btnX->gameObject().activeSelf());
        // This makes 0.8 + 0.72 = 1.52 s since the purchase, just past the 1.5 s after which the
        // two buttons appear. At 0.8 s the rows were already at full size and the buttons still
        // hidden.
        w.Advance(0.72);
        EXPECT_TRUE(w.gift().btnEquip->gameObject().activeSelf()) << "after 1.5 s";
        EXPECT_TRUE(w.gift().btnX->gameObject().activeSelf());
        ASSERT_TRUE(w.Click("Canvas/PopupGiftPack/panel/btnX"));
        EXPECT_FALSE(w.gift().isOpened);
        EXPECT_FALSE(w.pack().isOpened) << "the popup's close closes the pack form too";
        // Closing puts the rows back to scale zero, so the next opening can scale them in again
        // from nothing.
        EXPECT_FLOAT_EQ(w.gift().lstScaleIn[0]->transform().localScale.x, 0);
        // In the game-over road below the picker is open 0.65 s after the pack form closes, so the
        // same wait here is long enough to show that none comes.
        w.Advance(0.65);
        EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu"})) << "no picker after the popup's close";
    }
}

TEST(PackGift, EquipNowDressesOnlyThePacksCostume) {
    // The starter pack changes nothing but the hair, from 1 to 15. The other two put on shirt,
    // trousers, hair and shoes and set face, glasses, hat and accessory to 0, so that nothing worn
    // before is left over the costume.
    const struct {
        int pack;
        int shirt, trous, hair, shoes, face, glass, hat, acc;
    } cases[] = {{0, 4, 3, 15, 2, 5, 6, 7, 8}, {1, 33, 28, 35, 31, 0, 0, 0, 0}, {2, 34, 29, 36, 32, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        PackWorld w;
        ConfigManager& s = w.store();
        // The eight starting values all differ, so a part that was left alone, cleared or swapped
        // with another can be told apart in the comparison.
        s.SetIdShirt(4);
        s.SetIdTrous(3);
        s.SetIdHair(1);
        s.SetIdShoes(2);
        s.SetIdFace(5);
        s.SetIdGlass(6);
        s.SetIdHat(7);
        s.SetIdAcc(8);
        w.OpenPack(c.pack);
        w.pack().OnClickBuy(15 + c.pack);
        // Calling this directly skips the popup's 1.5 s wait for its buttons, which the
        // click-driven tests go through.
        w.gift().EquipNow();
        EXPECT_EQ((std::vector<int>{s.IdShirt(), s.IdTrous(), s.IdHair(), s.IdShoes(), s.IdFace(), s.IdGlass(), s.IdHat(), s.IdAcc()}),
                  (std::vector<int>{c.shirt, c.trous, c.hair, c.shoes, c.face, c.glass, c.hat, c.acc}));
        EXPECT_FALSE(w.gift().isOpened);
        EXPECT_FALSE(w.pack().isOpened);
    }
}

TEST(PackRoad, MenuPacksBuyEquipNowAndTheMenuPreviewWearsThePack) {
    PackWorld w;
    const std::string hairBefore = w.Hair();
    ASSERT_TRUE(w.Click("Canvas/FormMenu/ColumnRight/btnPack"));
    w.Walk(0.4);
    ASSERT_TRUE(w.Click("Canvas/FormPack/Tabs/tab1"));
    ASSERT_TRUE(w.Click("Canvas/FormPack/panel/btnBuy1"));
    EXPECT_EQ(w.store().BoughtPack2(), 1);
    EXPECT_FALSE(w.CanClick("Canvas/FormPack/btnClose")) << "the gift popup covers the pack form";
    // The equip button appears only 1.5 s after the popup opens, so a shorter walk would make the
    // next click fail.
    w.Walk(1.6);
    ASSERT_TRUE(w.Click("Canvas/PopupGiftPack/panel/btnEquip"));
    w.Walk(0.7);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu"}));
    EXPECT_EQ(w.store().IdHair(), 35);
    EXPECT_NE(w.Hair(), hairBefore) << "the menu's preview wears the pack";
    const std::string hairShown = w.Hair();
    // Dressing the character again straight from the store must change nothing. If the hair
    // differed now, the preview would have been showing something other than what is saved.
    DressClothesFromStore(*w.hub().formMenu->charItem, w.store());
    EXPECT_EQ(w.Hair(), hairShown) << "the preview is dressed as the store holds it";
    EXPECT_TRUE(w.CanClick("Canvas/FormMenu/btnPlay"));
    ASSERT_TRUE(w.Click("Canvas/FormMenu/ColumnRight/btnPack"));
    w.Walk(0.4);
    EXPECT_FALSE(w.pack().tabSelect[1]->activeSelf()) << "the bought pack has no tab";
    EXPECT_EQ(w.pack().idPack, 0) << "an unbought pack shows";
}

TEST(PackRoad, AThirdGameOverOffersAPackWhosePickerLeadsBackToTheResultScreenThenTheMenu) {
    PackWorld w([] { Prefs::SetInt("countShowPack1Ingame", 2); }); // two game overs already counted
    ASSERT_TRUE(w.Click("Canvas/FormMenu/btnPlay"));
    w.Advance(0.65);
    ASSERT_TRUE(w.Click("Canvas/FormSelectGun/btnPlay"));
    w.Advance(0.65);
    ASSERT_TRUE(w.Click("Canvas/FormSelectMap/btnPlay"));
    // The wait is limited to 6000 steps, so a match in which no enemy becomes clickable fails at
    // the next line instead of hanging the test.
    for (int i = 0; i < 6000 && !(w.StandingEnemy() >= 0 && w.CanClick(w.PositionButton(w.StandingEnemy()))); ++i) w.Step();
    ASSERT_TRUE(w.Click(w.PositionButton(w.StandingEnemy()))) << "the intro enemy starts the match";
    // Nothing is clicked while this runs, so the enemies are left to end the match by themselves.
    for (int i = 0; i < 6000 && !w.hub().formGameOver->isOpened; ++i) w.Step();
    ASSERT_TRUE(w.hub().formGameOver->isOpened) << "the enemies end the match";
    ASSERT_TRUE(w.Click(ads_test::kCloseButton)) << "the game over's interstitial";
    // The walk covers the same 1.35 s and 0.35 s that ResultWorld waits for the offer, counted
    // here from the closing of the advertisement.
    w.Walk(1.7);
    ASSERT_TRUE(w.pack().isOpened) << "the third game over offers the starter pack";
    EXPECT_TRUE(w.pack().isOffTab);
    EXPECT_FALSE(w.CanClick("Canvas/FormGameOver/obj_Data/btnMenu")) << "the offer blocks the result screen";
    ASSERT_TRUE(w.Click("Canvas/FormPack/btnClose"));
    w.Walk(0.65);
    // The picker lies over the result screen, so two forms are open here. Walk does not count the
    // picker as a full-screen form and accepts this.
    ASSERT_EQ(w.Forms(), (std::vector<std::string>{"FormGameOver", "FormSelectPack"}));
    EXPECT_FALSE(w.CanClick("Canvas/FormGameOver/obj_Data/btnMenu")) << "the picker blocks the result screen";
    ASSERT_TRUE(w.Click("Canvas/FormSelectPack/btnClose"));
    w.Walk(0.7);
    ASSERT_EQ(w.Forms(), (std::vector<std::string>{"FormGameOver"}));
    ASSERT_TRUE(w.Click("Canvas/FormGameOver/obj_Data/btnMenu"));
    w.Walk(0.7);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu"}));
}

TEST(PackRoad, EquipNowFromTheResultScreensOfferLeavesTheMatchAsItsMenuButtonDoes) {
    ResultWorld w(0);
    ASSERT_TRUE(w.pack().isOpened);
    ASSERT_TRUE(w.Click("Canvas/FormPack/panel/btnBuy0"));
    w.Walk(1.55);
    ASSERT_TRUE(w.Click("Canvas/PopupGiftPack/panel/btnEquip"));
    // No time passes between the click and these three checks: equipping must close the result
    // screen, reset the match and bring the background back at once, and only the menu's opening
    // takes the walk that follows.
    EXPECT_FALSE(w.over().isOpened) << "the result screen closes";
    EXPECT_FALSE(w.gc().isStarted) << "the match is reset";
    EXPECT_TRUE(w.hub().bg->activeSelf()) << "the menu background is back";
    w.Walk(0.7);
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormMenu"}));
    EXPECT_EQ(w.store().IdHair(), 15);
}

TEST(PackRoad, EquipNowFromTheStoreReachedDuringAReviveOfferReturnsToThatOffer) {
    PackWorld w;
    w.hub().formMenu->Close();
    w.Advance(0.35);
    FormSaveMe& revive = *w.hub().formSaveMe;
    revive.Open();
    revive.isPauseRun = true; // held while the not-enough popup is over it
    PopupNotEnough::Show(w.scene(), 1, true);
    w.Get<PopupNotEnough>().GoToShop();
    w.Advance(0.4); // the store opens over the revive offer, as over the round
    FormShopCoin& store = *w.hub().formShopCoin;
    ASSERT_TRUE(store.isOpened);
    ASSERT_TRUE(store.isShowBgShop);
    ASSERT_TRUE(w.Click("Canvas/FormShopCoin/Tabs/btnGems"));
    ASSERT_TRUE(w.Click("Canvas/FormShopCoin/pageGems/objPack2/btnOpen"));
    w.Advance(0.35);
    ASSERT_TRUE(w.pack().isOpened);
    // The store's object names count packs from one, so objPack2 leads to pack 1.
    EXPECT_EQ(w.pack().idPack, 1);
    ASSERT_TRUE(w.Click("Canvas/FormPack/panel/btnBuy1"));
    w.Advance(1.55);
    ASSERT_TRUE(w.Click("Canvas/PopupGiftPack/panel/btnEquip"));
    EXPECT_FALSE(store.isOpened);
    EXPECT_FALSE(w.pack().isOpened);
    EXPECT_TRUE(revive.isOpened) << "back to the revive offer";
    // The flag was set by hand at the start, so finding it cleared shows that coming back through
    // equip now releases the hold and the offer does not stay frozen.
    EXPECT_FALSE(revive.isPauseRun) << "its count-down runs on";
    w.Advance(0.7);
    // The usual end of equip now is the menu. Here the round is still waiting behind the revive
    // offer, so that form must be the only one open once the transitions are over.
    EXPECT_EQ(w.Forms(), (std::vector<std::string>{"FormSaveMe"})) << "no menu over the round";
    EXPECT_EQ(store.idBack, 0);
}

} // namespace
} // namespace shop_test
