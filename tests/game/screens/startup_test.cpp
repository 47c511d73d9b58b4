// The start-up sequence, in seconds after the hub's first frame: music volume at 0, the
// double-coins interval at 1, item tables and the menu's schedule at 3, the menu at 3.5, the
// loading cover gone and the effect volumes set at 4, the pre-filled pool returned 0.03 s apart
// from 4, the launch counted at 10.18.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data_scriptable.hpp"
#include "core/price_item_shop.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_menu.hpp"
#include "services/cc_interface.hpp"
#include "tests/game/screens/game_world.hpp"

namespace screens_test {
namespace {

// With tutorial step 25 and the daily gift taken in the store, the menu is the one form open at
// 3.5 s. Tests that need other stored values build their own GameWorld instead.
class StartUpTest : public ::testing::Test {
protected:
    // Gun 5 gets values that differ from the shipped table (1 against 0, and a price of 77), so
    // the load at 3 s shows up as a change. The member must stay above hub, which is initialised
    // from it.
    GameWorld game{{{"TutorialStep", 25}, {"hasGiftDaily", 1}, {"GunData_5", 1}, {"PriceGuns_ID_5", 77}}};
    GameManager& hub = game.hub();

    // The world already exists when this runs, but the test body has not stepped it yet, so both
    // volumes are stored before the first frame reads them.
    void SetUp() override {
        game.world().prefs().SetFloat("key_Music", 0.7f);
        game.world().prefs().SetFloat("key_Sound", 0.6f);
    }
    float Music() { return hub.audioMusic->volume(); }
    float Sound() { return hub.audioSound->volume(); }
    float Special() { return hub.audioSoundSpecial->volume(); }
};

TEST_F(StartUpTest, VolumesMusicFromTheFirstFrameEffectsMutedUntilFour) {
    game.Step();
    EXPECT_FLOAT_EQ(Music(), 0.7f);
    // The stored 0.6 must not be heard yet: the effects stay at 0 although their value is already
    // in the store.
    EXPECT_FLOAT_EQ(Sound(), 0);
    EXPECT_FLOAT_EQ(Special(), 0);
    // The pair 3.99 and 4.0 brackets the moment from both sides, so a change that comes too early
    // fails as surely as one that comes too late.
    game.AdvanceTo(3.99);
    EXPECT_FLOAT_EQ(Sound(), 0);
    game.AdvanceTo(4.0);
    EXPECT_FLOAT_EQ(Sound(), 0.6f);
    EXPECT_FLOAT_EQ(Special(), 0.6f);
    EXPECT_FLOAT_EQ(Music(), 0.7f);
}

TEST(StartUpDefaults, VolumesWithNothingStored) {
    // A plain world is used because the fixture's SetUp stores both volumes, which would hide the
    // defaults of 0.4 for music and 1 for effects.
    GameWorld game;
    game.AdvanceTo(4.0);
    EXPECT_FLOAT_EQ(game.hub().audioMusic->volume(), 0.4f);
    EXPECT_FLOAT_EQ(game.hub().audioSound->volume(), 1);
    EXPECT_FLOAT_EQ(game.hub().audioSoundSpecial->volume(), 1);
}

TEST_F(StartUpTest, TheDoubleCoinsIntervalIsDrawnAtOneSecond) {
    game.Step();
    game.game().services->countMatchx2CoinFree = 1; // the draw can only give 1
    FormGameOver& gameOver = *hub.formGameOver;
    // 99 is a marker the draw cannot produce here, so it proves at 0.99 s that nothing was drawn
    // since, and the 1 that replaces it proves the draw took place.
    gameOver.indexRdMatchShowX2 = 99;
    game.AdvanceTo(0.99);
    EXPECT_EQ(gameOver.indexRdMatchShowX2, 99);
    game.AdvanceTo(1.0);
    EXPECT_EQ(gameOver.indexRdMatchShowX2, 1);
}

TEST_F(StartUpTest, ItemTablesLoadAtThreeAndTheMenuOpensHalfASecondLater) {
    game.AdvanceTo(2.99);
    EXPECT_EQ(hub.dataItem->id_CheckedGun[5], 0) << "the shipped table until the game opens";
    EXPECT_NE(hub.priceItem->PricesGun[5], 77);
    game.AdvanceTo(3.0);
    EXPECT_EQ(hub.dataItem->id_CheckedGun[5], 1);
    EXPECT_EQ(hub.priceItem->PricesGun[5], 77);
    // The tables are loaded while the menu is still closed, so the menu finds the stored values
    // when it opens half a second later.
    EXPECT_FALSE(hub.formMenu->isOpened);
    game.AdvanceTo(3.49);
    EXPECT_FALSE(hub.formMenu->isOpened);
    game.AdvanceTo(3.5);
    EXPECT_TRUE(hub.formMenu->isOpened);
    // Comparing the whole list also proves that no other form opened along with the menu.
    EXPECT_EQ(OpenForms(game.scene()), std::vector<std::string>{"FormMenu"});
}

// The game's opening loads the gun prices only: a costume price an unlock video lowered in an
// earlier run reads as shipped again.
TEST(StartUpPrices, TheOpeningLoadsGunPricesAndLeavesCostumePricesAsShipped) {
    // Both prices sit in the store in the same way, yet only 950 for gun 3 is taken over; shirt 6
    // keeps 300 in spite of the stored 250.
    GameWorld game{{{"TutorialStep", 25}, {"hasGiftDaily", 1}, {"PriceGuns_ID_3", 950}, {"PriceShirts_ID_6", 250}}};
    game.AdvanceTo(3.0);
    EXPECT_EQ(game.hub().priceItem->PricesGun[3], 950);
    EXPECT_EQ(game.hub().priceItem->PricesShirt[6], 300);
}

TEST_F(StartUpTest, TheLoadingCoverHidesAtFour) {
    game.Step();
    plat::GameObject& cover = *hub.hudLoadingTry;
    EXPECT_TRUE(cover.activeInHierarchy());
    game.AdvanceTo(3.99);
    EXPECT_TRUE(cover.activeInHierarchy());
    game.AdvanceTo(4.0);
    EXPECT_FALSE(cover.activeInHierarchy());
}

TEST_F(StartUpTest, SixPrefilledEnemiesAreReturnedThreeHundredthsApartFromFour) {
    game.Step();
    ASSERT_EQ(hub.lstOjb.size(), 6u);
    plat::Pool& pool = game.scene().pool();
    for (size_t i = 0; i < 6; ++i) {
        ASSERT_TRUE(hub.lstOjb[i]);
        EXPECT_TRUE(pool.IsSpawned(*hub.lstOjb[i])) << i;
        EXPECT_EQ(hub.lstOjb[i]->transform().position().x, 0);
    }
    // Four Enemy and two EnemyThief at two per template means three pairs in the list, at 0-1, 2-3
    // and 4-5, with two of the templates sharing the Enemy pool name.
    EXPECT_EQ(pool.SpawnedCount("Enemy"), 4u);
    EXPECT_EQ(pool.SpawnedCount("EnemyThief"), 2u);
    EXPECT_EQ(hub.lstOjb[2]->name(), hub.lstOjb[3]->name()) << "two of each template, in template order";

    // Counts the list entries the pool no longer holds as spawned. This works after a return
    // because the hub keeps its references in the list.
    const auto returned = [&] {
        size_t n = 0;
        for (auto& o : hub.lstOjb) n += !pool.IsSpawned(*o);
        return n;
    };
    game.AdvanceTo(3.99);
    EXPECT_EQ(returned(), 0u);
    for (size_t k = 0; k < 6; ++k) {
        // Entry k is due at 4.0 + 0.03k, so the first goes at 4.00, the second at 4.03 and the
        // last at 4.15.
        game.AdvanceTo(4.0 + 0.03 * static_cast<double>(k));
        EXPECT_EQ(returned(), k + 1) << "at " << game.Since();
        // The count alone would accept any order; this line requires the returns to follow the
        // list order.
        EXPECT_FALSE(pool.IsSpawned(*hub.lstOjb[k]));
        // Two more frames must not bring the next return, which rules out one object per frame.
        // After the last entry there is no next one to wait for.
        if (k < 5) {
            game.Step(2);
            EXPECT_EQ(returned(), k + 1);
        }
    }
    EXPECT_EQ(hub.lstOjb.size(), 6u) << "the list is kept";
    // The free counts mirror the spawned counts from the first frame, 4 and 2, so each object went
    // back under its own name.
    EXPECT_EQ(pool.FreeCount("Enemy"), 4u);
    EXPECT_EQ(pool.FreeCount("EnemyThief"), 2u);
}

TEST_F(StartUpTest, TheLaunchIsCountedAtTenPointOneEight) {
    game.AdvanceTo(10.17);
    // A missing key also reads as 0 here, so the check holds whether or not the counter has been
    // written.
    EXPECT_EQ(game.world().prefs().GetInt("AW_Session", 0), 0);
    game.AdvanceTo(10.18);
    EXPECT_EQ(game.world().prefs().GetInt("AW_Session", 0), 1);
    game.AdvanceTo(20);
    EXPECT_EQ(game.world().prefs().GetInt("AW_Session", 0), 1) << "once per launch";
}

} // namespace
} // namespace screens_test
