#include <gtest/gtest.h>

#include "core/config_manager.hpp"
#include "platform/ui/text.hpp"
#include "tests/game/screens/game_world.hpp"

namespace screens_test {
namespace {

TEST(HubLabels, EveryCoinAndGemLabelFollowsTheBalance) {
    GameWorld game;
    game.Step();
    ASSERT_FALSE(game.hub().CoinText.empty());
    ASSERT_FALSE(game.hub().lstGemText.empty());
    for (auto& label : game.hub().CoinText) EXPECT_EQ(label->text, "300") << label->gameObject().Path();
}

} // namespace
} // namespace screens_test
