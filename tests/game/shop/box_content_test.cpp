// The box content, checked by rule: the box objects, prices, item groups against the item
// tables, the box figure against the names the opening sets, and the sound bank's notes.
#include <set>

#include <gtest/gtest.h>

#include "core/list_sound.hpp"
#include "platform/anim/figure_catalogue.hpp"
#include "tests/game/shop/box_world.hpp"
#include "tests/support/strict_figures.hpp"

namespace {

using shop_test::BoxWorld;
using namespace BoxContent;

TEST(BoxContent, EachBoxObjectFitsItsOpeningKind) {
    for (int kind = 0; kind < kOpeningKinds; ++kind) {
        SCOPED_TRACE(kind);
        const BoxObject& b = kBoxObjects[static_cast<size_t>(kind)];
        EXPECT_EQ(IsEpic(b), kind >= kEpicOnce);
        EXPECT_EQ(b.isX10Box, kind == kNormalTen || kind == kEpicTen);
        EXPECT_EQ(kBoxesPerOpening[static_cast<size_t>(kind)], b.isX10Box ? 10 : 1);
        EXPECT_GE(b.timeToOpen, 0);
        EXPECT_GT(b.minCoin, 0);
        EXPECT_LT(b.minCoin, b.maxCoin);
        EXPECT_GT(b.minGem, 0);
        EXPECT_LT(b.minGem, b.maxGem);
        // Every threshold above 0, so no spending means no shift; falling, so every branch can be reached.
        EXPECT_GT(b.gemsToIncProb[2], 0);
        EXPECT_GT(b.gemsToIncProb[1], b.gemsToIncProb[2]);
        EXPECT_GT(b.gemsToIncProb[0], b.gemsToIncProb[1]);
    }
}

TEST(BoxContent, TheScenesBoxObjectsCarryTheContent) {
    BoxWorld w;
    ASSERT_EQ(w.boxes().lstObjBoxs.size(), static_cast<size_t>(kOpeningKinds));
    for (int kind = 0; kind < kOpeningKinds; ++kind) {
        SCOPED_TRACE(kind);
        const BoxObject& b = kBoxObjects[static_cast<size_t>(kind)];
        const OpenBoxControl& c = w.box(kind);
        EXPECT_EQ(c.idBox, b.idBox);
        EXPECT_EQ(c.isX10Box, b.isX10Box);
        EXPECT_EQ(c.maxCoin, b.maxCoin);
        EXPECT_EQ(c.gemsToIncProb, b.gemsToIncProb);
        EXPECT_EQ(c.costUse, 0);
        EXPECT_FALSE(c.gameObject().activeSelf());
        EXPECT_TRUE(c.popupGiftBox);
    }
}

TEST(BoxContent, TenfoldOpeningsCostMoreThanOneAndLessThanTen) {
    for (const auto& [single, tenfold] : {std::pair{kPriceNormalBox, kPriceX10NormalBox}, std::pair{kPriceEpicBox, kPriceX10EpicBox}}) {
        EXPECT_GT(single, 0);
        EXPECT_GT(tenfold, single);
        EXPECT_LT(tenfold, 10 * single);
    }
}

// A drawn index is never the default item, never past the category's table, never a part that
// only a full costume holds and never a gun that is not sold.
TEST(BoxContent, ItemDrawBoundsFitTheItemTables) {
    std::set<int> kinds;
    std::set<ItemCategory> categories;
    std::vector<GroupMember> members(kGroupA.begin(), kGroupA.end());
    members.insert(members.end(), kGroupB.begin(), kGroupB.end());
    for (const GroupMember& m : members) {
        SCOPED_TRACE(m.boxItemKind);
        kinds.insert(m.boxItemKind);
        categories.insert(m.category);
        EXPECT_NE(m.category, ItemCategory::FullCostume);
        EXPECT_EQ(CategoryOfBoxItemKind(m.boxItemKind), m.category);
        EXPECT_GT(m.weightSingle, 0);
        EXPECT_GT(m.weightTenfold, 0);
        ASSERT_GE(m.bound, 2);
        EXPECT_LE(m.bound, ItemCatalogue::ItemCount(m.category));
        for (int i = 1; i < m.bound; ++i) {
            EXPECT_FALSE(ItemCatalogue::IsCostumeOnlyPart(m.category, i)) << i;
            if (m.category == ItemCategory::Gun) {
                EXPECT_FALSE(ItemCatalogue::IsSpecialCostumeGun(i)) << i;
            }
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(categories.size(), members.size()) << "one member per category";
    EXPECT_FALSE(CategoryOfBoxItemKind(9));
    EXPECT_FALSE(CategoryOfBoxItemKind(-1));
    const ItemCatalogue::FullCostume* costume = ItemCatalogue::FullCostumeAt(kBoxCostume);
    ASSERT_NE(costume, nullptr);
    EXPECT_TRUE(costume->glasses) << "owning its glasses counts the box costume owned";
}

// Every animation the opening sets, on every box object, is in the box figure, with both skins.
TEST(BoxContent, EveryBoxFigureAnimationNameExists) {
    testing_support::StrictFigures strict;
    const plat::SkeletonData* figure = plat::FigureCatalogue::Get(kBoxFigure);
    ASSERT_NE(figure, nullptr);
    for (const char* skin : {kSkinNormal, kSkinEpic}) EXPECT_NE(figure->FindSkin(skin), nullptr) << skin;
    BoxWorld w;
    for (int kind = 0; kind < kOpeningKinds; ++kind) {
        const OpenBoxControl& c = w.box(kind);
        for (const std::string& name : {c.str_Start, c.str_Idle, c.str_Open}) EXPECT_NE(figure->FindAnimation(name), nullptr) << name;
        EXPECT_TRUE(c.skeletonData->valid());
    }
}

TEST(BoxContent, TheSoundBankHasTheNoteATenfoldItemPlays) {
    BoxWorld w;
    const ListSound& sounds = w.Get<ListSound>();
    ASSERT_GE(sounds.noteSound.size(), 8u);
    ASSERT_GT(sounds.noteSound.size(), static_cast<size_t>(kNewItemNote));
    EXPECT_TRUE(sounds.noteSound[kNewItemNote]);
}

TEST(BoxContent, OddsLabelsAndRewardSpritesAreComplete) {
    for (const auto* odds : {&kOddsNormal, &kOddsEpic})
        for (const char* label : *odds) EXPECT_EQ(std::string(label).back(), '%') << label;
    for (const auto* sprites : {&kSprGiftCoin, &kSprGiftGem})
        EXPECT_EQ(std::set<std::string>(sprites->begin(), sprites->end()).size(), 3u) << "three different pictures";
}

} // namespace
