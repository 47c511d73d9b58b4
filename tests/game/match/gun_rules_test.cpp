// The gun table: classes, enemy weapon kinds and the guns never sold, against the numbers the
// game's design gives, and the plain row for ids that are not guns.
#include <gtest/gtest.h>

#include <string>

#include "core/gun_rules.hpp"
#include "shop/item_catalogue.hpp"

namespace {

// Compares the gun table's lookups with an expected row per gun id, ties the unsold guns to the
// costumes that carry one, and checks the fallback row. Ids 0 to 17 are guns; other ids, such as
// -1 and 18, must still get a plain row that can be read. The tests share no state and can run in
// any order.
TEST(GunRules, ClassesAndEnemyWeaponsByGun) {
    struct Case {
        int gun;
        int idle;        // 1 one-hand, 2 long gun, 3 minigun
        int enemyWeapon; // 0 normal, 1 minigun, 2 long gun, 3 shield, 4 hammer
        bool forSale;
    };
    const Case cases[] = {
        {0, 1, 0, true},  {1, 2, 2, true},  {2, 1, 0, true},   {3, 2, 2, true},   {4, 3, 1, true},
        {5, 2, 2, true},  {6, 1, 0, true},  {7, 2, 2, true},   {8, 1, 0, true},   {9, 1, 0, true},
        {10, 1, 0, true}, {11, 1, 0, true}, {12, 1, 0, true},  {13, 1, 0, true},  {14, 1, 0, true},
        {15, 2, 2, true}, {16, 1, 3, false}, {17, 1, 4, false}, {18, 1, 0, true}, {-1, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("gun " + std::to_string(c.gun));
        EXPECT_EQ(GunRules::IdleKind(c.gun), c.idle);
        // Idle kinds 2 and 3 both count: gun 4 with idle 3 must be a hand-switch gun, gun 0 with
        // idle 1 must not.
        EXPECT_EQ(GunRules::IsHandSwitchGun(c.gun), c.idle != 1);
        EXPECT_EQ(GunRules::Of(c.gun).handSwitchStem != nullptr, c.idle != 1) << "hand-switch guns name their pairs";
        EXPECT_EQ(GunRules::EnemyWeaponKind(c.gun), c.enemyWeapon);
        EXPECT_EQ(GunRules::IsForSale(c.gun), c.forSale);
        EXPECT_EQ(GunRules::ShowsTwoHandFlash(c.gun), c.gun != 16 && c.gun != 17);
    }
}

TEST(GunRules, TheGunsNeverSoldAreThoseThatComeWithAFullCostume) {
    int withCostume = 0;
    for (int id = 0; id < ItemCatalogue::kFullCostumes; ++id)
        if (const auto gun = ItemCatalogue::FullCostumeAt(id)->gun) {
            ++withCostume;
            EXPECT_FALSE(GunRules::IsForSale(*gun)) << "costume " << id;
        }
    // Proves that the loop above really met guns, since costumes without one are skipped.
    EXPECT_EQ(withCostume, 2);
    for (int gun = 0; gun < 16; ++gun) EXPECT_TRUE(GunRules::IsForSale(gun)) << gun;
}

TEST(GunRules, IdsThatAreNoGunHaveNoSounds) {
    for (int id : {-1, 18, 1000}) {
        EXPECT_EQ(GunRules::Of(id).playerShot.clips, GunRules::Clips::None) << id;
        EXPECT_EQ(GunRules::Of(id).enemyShot.clips, GunRules::Clips::None) << id;
        // The plain row has no shot clips but still names a death clip. The text is compared,
        // because equal literals may have different addresses.
        EXPECT_STREQ(GunRules::Of(id).playerDeath.first, "Deadtwohand1") << id;
    }
}

} // namespace
