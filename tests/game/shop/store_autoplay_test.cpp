// The autoplayer now and then visits the coin store between matches, takes its first gem pack
// (granted on the tap) and goes back to the menu, and the road goes on.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "match/autoplay.hpp"
#include "screens/autoplay_screens.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_menu.hpp"
#include "shop/form_shop_coin.hpp"
#include "tests/game/screens/road_world.hpp"

namespace {

TEST(StoreAutoplay, BetweenMatchesTheAutoplayerTakesAGemPackInTheStoreAndPlaysOn) {
    road_test::RoadWorld w;
    ScreensAutoplay& player = AddScreensAutoplay(w.scene());
    AddMatchAutoplay(w.scene(), 11);
    const FormMenu& menu = w.Get<FormMenu>();
    const FormShopCoin& store = w.Get<FormShopCoin>();
    const FormGameOver& result = w.Get<FormGameOver>();
    for (int frame = 0; frame < 240 * 100; ++frame) {
        w.Step();
        ASSERT_FALSE(menu.isOpened && store.isOpened) << "one full-screen form at a time, at " << frame;
        ASSERT_FALSE(store.isOpened && result.isOpened) << "at " << frame;
    }
    auto count = [&](const std::string& action) { return std::count(player.actions.begin(), player.actions.end(), action); };
    EXPECT_GE(player.storeVisits, 1);
    const auto bought = count("click Canvas/FormShopCoin/pageGems/gemPack0/btnBuy");
    EXPECT_GE(bought, 1);
    EXPECT_LE(bought, player.storeVisits) << "one gem pack a visit";
    EXPECT_GE(count("click Canvas/FormShopCoin/btnBack"), 1);
    EXPECT_GE(w.store().MatchPlayed(), 2) << "the matches go on";
    EXPECT_EQ(w.world.log().CountErrors(), 0u);
}

} // namespace
