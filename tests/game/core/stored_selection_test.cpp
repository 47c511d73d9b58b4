// A stored selection that names no item is put back to its default once at the start, with one
// warning, instead of failing every time the figure is dressed.
#include <gtest/gtest.h>

#include <string>

#include "core/config_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/store/preference_store.hpp"
#include "tests/game/core/core_game.hpp"
#include "tests/support/world.hpp"

namespace {

size_t Warnings(const plat::LogCapture& log, const std::string& fragment) {
    size_t n = 0;
    for (const auto& e : log.Entries()) n += e.level == plat::LogLevel::Warning && e.text.find(fragment) != std::string::npos;
    return n;
}

TEST(StoredSelection, ASelectionThatNamesNoItemIsRepairedOnceAndSaid) {
    testing_support::World world;
    world.prefs().SetInt("key_ShirtSelected", 999);
    world.prefs().SetInt("key_HairSelected", -3);
    world.prefs().SetInt("key_GunSelected", 2);
    plat::LogCapture log;
    core_test::CoreGame game(world);
    EXPECT_EQ(game.store().IdShirt(), 0);
    EXPECT_EQ(game.store().IdHair(), 15) << "the hair's default";
    EXPECT_EQ(game.store().IdGun(), 2) << "a selection that names an item stays";
    EXPECT_EQ(world.prefs().GetInt("key_ShirtSelected", -1), 0) << "repaired in the save";
    EXPECT_EQ(Warnings(log, "shirt selection 999"), 1u);
    EXPECT_EQ(Warnings(log, "hair selection -3"), 1u);
    EXPECT_EQ(log.CountErrors(), 0u);

    log.Clear();
    game.Relaunch();
    EXPECT_EQ(game.store().IdShirt(), 0);
    EXPECT_EQ(Warnings(log, "selection"), 0u) << "once: the next start finds it repaired";
}

} // namespace
