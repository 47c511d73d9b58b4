// The box reward draw: the class draw by weight, the weight shift, group A's member weights by
// opening, each class's grant and what the displays show, drawn from scripted random numbers.
#include <gtest/gtest.h>

#include "tests/game/shop/box_world.hpp"

namespace {

using shop_test::BoxWorld;
using namespace BoxContent;

// The class drawn from a uniform number u with each box's base weights.
TEST(BoxDraw, TheClassDrawWalksTheBaseWeights) {
    struct Case {
        int kind;
        double u;
        int expected;
    };
    // The normal box weighs coins, gems, group A, group B and costume 60/10/10/20/0, so u = 0.75
    // stands at 75 of 100: past coins (60) and gems (70), inside group A (80). A number right on a
    // boundary belongs to the next class, so 0.6 gives gems and not coins.
    const Case cases[] = {
        {kNormalOnce, 0, kClassCoins},  {kNormalOnce, 0.6, kClassGems}, {kNormalOnce, 0.75, kClassGroupA},
        {kNormalOnce, 0.9, kClassGroupB}, {kNormalOnce, 1, kClassCostume}, // the costume's weight is 0: only u = 1 reaches it
        {kEpicOnce, 0, kClassCoins},    {kEpicOnce, 0.6, kClassGroupA}, {kEpicOnce, 0.99, kClassCostume},
        {kEpicOnce, 1, kClassCostume},
    };
    BoxWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " u " << c.u);
        OpenBoxControl& box = w.box(c.kind);
        box.ResetProb();
        // Queues the number that the next random draw returns; Choose() takes exactly one.
        w.Script({c.u});
        EXPECT_EQ(box.Choose(box.probItemArray), c.expected);
    }
}

// The weights after a draw always start again from the base weights; the spending level picks
// the branch (normal thresholds 300, 200, 100).
TEST(BoxDraw, TheWeightShiftBranchesFromTheBaseWeights) {
    struct Case {
        int costUse;
        int drawn;
        std::vector<float> expected;
        int costUseAfter;
    };
    // Each row of weights still adds up to 100. With 100 spent and coins drawn, coins lose 10, of
    // which group A gains 8 and group B 2. 99 lies just under the lowest threshold and 250 between
    // the second and the first, while 100 and 300 show that reaching a threshold is enough.
    const Case cases[] = {
        {0, kClassCoins, {60, 10, 10, 20, 0}, 0},     // below every threshold: no shift
        {99, kClassGems, {60, 10, 10, 20, 0}, 99},
        {100, kClassCoins, {50, 10, 18, 22, 0}, 100}, // third threshold
        {250, kClassGroupA, {55, 14, 10, 21, 0}, 250}, // second
        {300, kClassGroupB, {58, 11, 11, 20, 0}, 300}, // first
        {300, kClassCostume, {60, 10, 10, 20, 0}, 0},  // the costume resets and clears the spending
    };
    BoxWorld w;
    OpenBoxControl& box = w.box(kNormalOnce);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "costUse " << c.costUse << " drawn " << c.drawn);
        box.ResetProb();
        // Set again for each case, since the spending level picks the branch and a costume draw
        // clears it.
        box.costUse = c.costUse;
        // Called twice on purpose: if the shift were added to the current weights, coins in the
        // third case would go from 60 to 50 and then to 40 instead of staying at 50.
        box.ChangeProbAfterOpen(c.drawn);
        box.ChangeProbAfterOpen(c.drawn); // a second shift does not add to the first
        EXPECT_EQ(box.probItemArray, c.expected);
        EXPECT_EQ(box.costUse, c.costUseAfter);
    }
}

// Group A's member by the box's opening: single openings weigh gun, shirt, trousers and hair
// 10/30/30/30, tenfold ones 4/32/32/32. Each u lies where the two sets part.
TEST(BoxDraw, GroupAWeighsItsMembersBySingleOrTenfoldOpening) {
    struct Case {
        int kind;
        double u;
        ItemCategory expected;
    };
    // Running sums are 10, 40, 70, 100 for a single opening and 4, 36, 68, 100 for a tenfold one.
    // So 0.07 is a gun in the first and a shirt in the second, 0.38 a shirt or trousers, and 0.69
    // trousers or hair.
    const Case cases[] = {
        {kNormalOnce, 0.07, ItemCategory::Gun},      {kNormalTen, 0.07, ItemCategory::Shirt},
        {kNormalTen, 0.03, ItemCategory::Gun},       {kNormalOnce, 0.38, ItemCategory::Shirt},
        {kNormalTen, 0.38, ItemCategory::Trousers},  {kNormalOnce, 0.69, ItemCategory::Trousers},
        {kNormalTen, 0.69, ItemCategory::Hair},      {kEpicOnce, 0.07, ItemCategory::Gun},
        {kEpicTen, 0.07, ItemCategory::Shirt},       {kEpicTen, 0.69, ItemCategory::Hair},
    };
    BoxWorld w;
    int index = 1; // a new item each time, none owned already (gun 1 is)
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " u " << c.u);
        // The first number picks the member, the second the item's index. The index must be new,
        // because an owned item pays coins and draws a further number for the amount.
        w.Script({c.u, static_cast<double>(++index)});
        const BoxReward reward = w.box(c.kind).GrantReward(kClassGroupA);
        // False once the queue is used up, so this checks that the grant drew both numbers and
        // left none over.
        EXPECT_FALSE(plat::Random::Scripted());
        EXPECT_EQ(CategoryOfBoxItemKind(reward.boxItemKind), c.expected);
        EXPECT_EQ(reward.itemIndex, index);
    }
}

// One scripted opening and all it should change. The script is read in draw order: the class, then
// either an amount or the group member and the item index.
struct SingleCase {
    const char* name;
    int kind;
    std::vector<double> script;
    int coins, gems;                         // balance changes
    // Empty when the reward is coins or gems, and then neither ownership nor the saved flag is
    // checked.
    std::optional<std::pair<ItemCategory, int>> item; // the item won
    // 0 is the coin display, 1 the gem display and 2 the item display.
    int display;                             // the single display shown
    // The amount text for displays 0 and 1, the sprite name for display 2.
    std::string iconOrAmount;
    const char* savedKey = ""; // the won item's owned flag
};

// One single opening per case, from the box screen's start of it to its reward on show.
TEST(BoxDraw, EachClassGrantsItsRewardAtTheStartAndShowsItLater) {
    // For example {0.75, 0.2, 5}: 75 of 100 falls in group A, 20 falls in the shirt's span from 10
    // to 40, and the item is number 5. The money cases need two numbers, the class and the amount.
    const SingleCase cases[] = {
        {"coins", kNormalOnce, {0, 150}, 150, 0, {}, 0, "+150"},
        {"gems", kNormalOnce, {0.6, 12}, 0, 12, {}, 1, "+12"},
        {"group A: shirt 5", kNormalOnce, {0.75, 0.2, 5}, 0, 0, std::pair{ItemCategory::Shirt, 5}, 2, "icon_shirt_5", "ShirtData_5"},
        {"group A: gun 3", kNormalOnce, {0.75, 0.05, 3}, 0, 0, std::pair{ItemCategory::Gun, 3}, 2, "icon_gun_3", "GunData_3"},
        {"group B: accessory 7", kNormalOnce, {0.9, 0.5, 7}, 0, 0, std::pair{ItemCategory::Acc, 7}, 2, "icon_acc_7", "AccData_7"},
        {"group B: hat 25", kNormalOnce, {0.9, 0.99, 25}, 0, 0, std::pair{ItemCategory::Hat, 25}, 2, "icon_hat_25", "HatData_25"},
        {"epic gems", kEpicOnce, {0.55, 30}, 0, 30, {}, 1, "+30"},
    };
    for (const SingleCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoxWorld w;
        w.OpenBoxScreen();
        // Taken after the screen is open and before the draw, so that the checks measure the
        // opening alone. The earned totals are noted too because box coins raise the balance
        // without counting as earned.
        const int coins = w.store().Coin(), gems = w.store().Gem(), earned = w.store().CoinEarned(), daily = w.store().EarnCoin();
        w.Script(c.script);
        // Draws and grants in one go; the animation that follows just reveals the result. The
        // balance, ownership and saved flag can therefore be checked before any time passes.
        w.boxes().OpenBoxOne(c.kind);
        EXPECT_FALSE(plat::Random::Scripted()) << "every draw is made at the start";
        EXPECT_EQ(w.store().Coin(), coins + c.coins);
        EXPECT_EQ(w.store().Gem(), gems + c.gems);
        EXPECT_EQ(w.store().CoinEarned(), earned) << "box coins are no coins earned";
        EXPECT_EQ(w.store().EarnCoin(), daily);
        if (c.item) {
            EXPECT_TRUE(w.Owned(c.item->first, c.item->second));
            EXPECT_EQ(w.Stored(c.savedKey), 1) << "saved at once";
        }
        OpenBoxControl& box = w.box(c.kind);
        // The reward is already granted here but must not be on show until the box has opened.
        for (const auto& d : box.lstGift) EXPECT_FALSE(d->activeSelf());
        // The small margin takes the clock just past the moment of the reveal, so rounding in the
        // time steps cannot leave it a frame short.
        w.Advance(BoxWorld::UntilShown(box) + 0.05);
        for (int d = 0; d < 3; ++d) EXPECT_EQ(box.lstGift[static_cast<size_t>(d)]->activeSelf(), d == c.display) << "display " << d;
        plat::GameObject& shown = *box.lstGift[static_cast<size_t>(c.display)];
        if (c.display < 2) EXPECT_EQ(shown.GetComponentInChildren<plat::Text>(true)->text, c.iconOrAmount);
        else EXPECT_EQ(shown.GetComponentInChildren<plat::Image>(true)->sprite, c.iconOrAmount);
        EXPECT_EQ(w.store().Coin(), coins + c.coins) << "showing grants nothing more";
    }
}

TEST(BoxDraw, AnOwnedItemPaysCoinsAndShowsTheCoinDisplay) {
    BoxWorld w;
    w.OpenBoxScreen();
    w.Own(ItemCategory::Shirt, 5);
    const int coins = w.store().Coin();
    // The first three numbers win shirt 5 again. As it is owned, the opening draws a fourth, 120,
    // and pays that many coins, and the reward is shown on display 0 instead of the item display.
    w.Script({0.75, 0.2, 5, 120});
    w.boxes().OpenBoxOne(kNormalOnce);
    EXPECT_EQ(w.store().Coin(), coins + 120);
    OpenBoxControl& box = w.box(kNormalOnce);
    w.Advance(BoxWorld::UntilShown(box) + 0.05);
    EXPECT_TRUE(box.lstGift[0]->activeSelf());
    EXPECT_FALSE(box.lstGift[2]->activeSelf());
    EXPECT_EQ(box.lstGift[0]->GetComponentInChildren<plat::Text>(true)->text, "+120");
}

TEST(BoxDraw, TheCostumeClassOwnsFullCostumeFourAndItsPartsOrPaysCoinsWhenOwned) {
    {
        BoxWorld w;
        w.OpenBoxScreen();
        // u = 1 lands on the costume class, which has a fixed prize, so no further number is
        // drawn.
        w.Script({1});
        // A spending level above 0, so that the check for 0 at the end of this block proves the
        // costume draw clears it.
        w.box(kEpicOnce).costUse = 250;
        w.boxes().OpenBoxOne(kEpicOnce);
        EXPECT_TRUE(w.Owned(ItemCategory::FullCostume, 4));
        EXPECT_TRUE(w.Owned(ItemCategory::Shirt, 36));
        EXPECT_TRUE(w.Owned(ItemCategory::Trousers, 31));
        EXPECT_TRUE(w.Owned(ItemCategory::Shoes, 34));
        EXPECT_TRUE(w.Owned(ItemCategory::Glass, 29));
        EXPECT_EQ(w.Stored("GlassData_29"), 1);
        EXPECT_EQ(w.Stored("FullCostume_4"), 1);
        EXPECT_EQ(w.box(kEpicOnce).costUse, 0);
    }
    {
        BoxWorld w;
        w.OpenBoxScreen();
        // Owning the glasses alone makes the costume count as owned. The draw then pays the
        // scripted 200 coins and hands out neither the full costume nor its other parts.
        w.Own(ItemCategory::Glass, 29);
        const int coins = w.store().Coin();
        w.Script({1, 200});
        w.boxes().OpenBoxOne(kEpicOnce);
        EXPECT_EQ(w.store().Coin(), coins + 200);
        EXPECT_FALSE(w.Owned(ItemCategory::FullCostume, 4));
        EXPECT_FALSE(w.Owned(ItemCategory::Shirt, 36));
    }
}

// Ten rewards in one opening: coins around the sprite threshold, gems around theirs, two new
// items, and coins for the rest.
TEST(BoxDraw, TheTenfoldRowsShowCountsSpritesAmountsAndEquipButtons) {
    BoxWorld w;
    w.OpenBoxScreen();
    const int coins = w.store().Coin(), gems = w.store().Gem();
    // The numbers are taken strictly in order, so a row that drew one too many or too few would
    // shift all the rows after it. Whether a row draws a sprite depends on its amount: 99 coins
    // and 15 gems do not, 100 coins and 16 gems do.
    w.Script({0, 99,           // row 0: 99 coins, the small sprite (no sprite draw)
              0, 100, 2,       // row 1: 100 coins, large sprite 2
              0.6, 15,         // row 2: 15 gems, small
              0.6, 16, 1,      // row 3: 16 gems, large sprite 1
              0.75, 0.01, 3,   // row 4: gun 3 (tenfold weights 4, 32, 32, 32)
              0.9, 0.5, 7,     // row 5: accessory 7
              0, 50, 0, 50, 0, 50, 0, 50});
    // Play counts keep running, so the checks at the end compare against these starting values.
    const int notes = w.Plays("noteSound_7"), shots = w.Plays("gunInGameOver");
    w.boxes().OpenBoxOne(kNormalTen);
    EXPECT_FALSE(plat::Random::Scripted());
    EXPECT_EQ(w.store().Coin(), coins + 99 + 100 + 4 * 50) << "all ten granted at the start";
    EXPECT_EQ(w.store().Gem(), gems + 31);
    EXPECT_TRUE(w.Owned(ItemCategory::Gun, 3));
    EXPECT_TRUE(w.Owned(ItemCategory::Acc, 7));
    EXPECT_FALSE(w.gifts().isOpened);

    OpenBoxControl& box = w.box(kNormalTen);
    // The margin is kept small here because the loop below moves on by whole row intervals: each
    // check then falls just after a row has come in and well before the next.
    w.Advance(BoxWorld::UntilShown(box) + 0.005);
    EXPECT_TRUE(w.gifts().isOpened);
    EXPECT_EQ(box.txt_Count->text, "1/10");
    EXPECT_FALSE(w.Shown(w.gifts().btnClose));
    for (int k = 1; k < 10; ++k) {
        w.Advance(kRowSeconds);
        EXPECT_EQ(box.txt_Count->text, std::to_string(k + 1) + "/10");
    }
    EXPECT_TRUE(w.Shown(w.gifts().btnClose)) << "with the tenth row";
    w.Advance(kRowSeconds + kTenfoldEndSeconds);

    struct Row {
        std::string icon, amount;
        bool equip;
    };
    // The scripted sprite numbers show here: 2 gave the coin chest and 1 the gem pile. Item rows
    // carry an icon and an equip button but no amount.
    const Row rows[] = {{"gift_coin_small", "+99", false}, {"gift_coin_chest", "+100", false}, {"gift_gem_small", "+15", false},
                        {"gift_gem_pile", "+16", false},   {"icon_gun_3", "", true},           {"icon_acc_7", "", true},
                        {"gift_coin_small", "+50", false}, {"gift_coin_small", "+50", false}, {"gift_coin_small", "+50", false},
                        {"gift_coin_small", "+50", false}};
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const Row& r = rows[k];
        EXPECT_EQ(w.row(k).imgIcon->sprite, r.icon);
        EXPECT_EQ(w.row(k).txtAmount->text, r.amount);
        EXPECT_EQ(w.Shown(w.row(k).btnEquip), r.equip);
        // A row that has come in stands at full scale; closing the popup puts it back to 0.
        EXPECT_EQ(w.row(k).gameObject().transform().localScale.x, 1.f);
        if (r.equip) {
            EXPECT_EQ(w.row(k).txtEquip->text, "Equip Now");
        }
    }
    // idCustome holds the item's kind and idData its index, the pair CheckEquip() works from: kind
    // 0 is a gun, 6 an accessory.
    EXPECT_EQ(w.row(4).idCustome, 0);
    EXPECT_EQ(w.row(4).idData, 3);
    EXPECT_EQ(w.row(5).idCustome, 6);
    EXPECT_EQ(w.Plays("noteSound_7"), notes + 2) << "the eighth note for each new item";
    // The two item rows play the note instead, which leaves eight rows for this sound.
    EXPECT_EQ(w.Plays("gunInGameOver"), shots + 8);
    EXPECT_FALSE(box.gameObject().activeSelf());
    EXPECT_FALSE(box.txt_Count->gameObject().activeSelf());
    EXPECT_TRUE(w.gifts().isOpened) << "the popup waits for the player";
}

TEST(BoxDraw, EquipFromARowDressesOnceAndTheLabelResetsWhenThePopupCloses) {
    BoxWorld w;
    w.OpenBoxScreen();
    // Row 0 wins gun 3 and row 1 accessory 7; the other eight rows get 50 coins each, too few for
    // a sprite draw.
    w.Script({0.75, 0.01, 3, 0.9, 0.5, 7, 0, 50, 0, 50, 0, 50, 0, 50, 0, 50, 0, 50, 0, 50, 0, 50});
    w.boxes().OpenBoxOne(kNormalTen);
    // Runs past the last row and the closing pause, so that the equip and close buttons are all
    // there to press.
    w.Advance(BoxWorld::UntilShown(w.box(kNormalTen)) + 10 * kRowSeconds + kTenfoldEndSeconds);
    const int selects = w.Plays("WeaponSelect");
    ASSERT_TRUE(w.Click("Canvas/PopupGiftBox/panel/item1/btnEquip"));
    EXPECT_EQ(w.store().IdAcc(), 7);
    EXPECT_EQ(w.row(1).txtEquip->text, "Equipped");
    ASSERT_TRUE(w.Click("Canvas/PopupGiftBox/panel/item1/btnEquip"));
    EXPECT_EQ(w.Plays("WeaponSelect"), selects + 1) << "a second press equips nothing";
    // The other item row can still be equipped: the guard against a second press belongs to each
    // row, not to the popup.
    ASSERT_TRUE(w.Click("Canvas/PopupGiftBox/panel/item0/btnEquip"));
    EXPECT_EQ(w.store().IdGun(), 3);
    ASSERT_TRUE(w.Click("Canvas/PopupGiftBox/panel/btnClose"));
    w.Step(3);
    EXPECT_FALSE(w.gifts().isOpened);
    EXPECT_FALSE(w.Shown(w.gifts().btnClose));
    // Rows are used again by the next opening, so the close must return all ten to their empty
    // state, whatever they showed.
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(w.row(k).txtEquip->text, "Equip Now");
        EXPECT_EQ(w.row(k).txtAmount->text, "");
        EXPECT_EQ(w.row(k).gameObject().transform().localScale.x, 0.f);
    }
}

// Each row's kind sets its own equipped value.
TEST(BoxDraw, CheckEquipSetsTheEquippedValueOfTheRowsKind) {
    BoxWorld w;
    ItemGiftBox& row = w.row(0);
    // Pairs each kind number with the getter of the value it should set, so a kind wired to the
    // wrong slot fails under its own number.
    const std::pair<int, int (ConfigManager::*)() const> kinds[] = {
        {0, &ConfigManager::IdGun},   {1, &ConfigManager::IdShirt}, {2, &ConfigManager::IdTrous},
        {3, &ConfigManager::IdHair},  {4, &ConfigManager::IdFace},  {5, &ConfigManager::IdShoes},
        {6, &ConfigManager::IdAcc},   {7, &ConfigManager::IdGlass}, {8, &ConfigManager::IdHat},
    };
    for (const auto& [kind, equipped] : kinds) {
        SCOPED_TRACE(kind);
        row.idCustome = kind;
        row.idData = 11;
        row.CheckEquip();
        EXPECT_EQ((w.store().*equipped)(), 11);
    }
    // 9 is one past the last kind. The index changes to 12 so that a stray write would show
    // against the 11 that all nine values hold by now.
    row.idCustome = 9;
    row.idData = 12;
    row.CheckEquip(); // no such kind: nothing
    for (const auto& [kind, equipped] : kinds) EXPECT_EQ((w.store().*equipped)(), 11);
}

} // namespace
