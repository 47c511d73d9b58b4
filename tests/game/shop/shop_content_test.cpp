// The rows of every shop list, checked by rule over the whole built table: positions and ids,
// price labels against what is for sale, the costume guns and parts, and unlock discounts.
#include <cctype>
#include <set>

#include <gtest/gtest.h>

#include "core/data_scriptable.hpp"
#include "core/price_item_shop.hpp"
#include "tests/game/shop/shop_world.hpp"

namespace shop_test {
namespace {

using C = ItemCategory;

// Accepts plain unsigned numbers only: "350" passes, while "", "-50" and "1,000" fail. The cast is
// needed because isdigit is undefined for a negative char.
bool Digits(const std::string& text) {
    if (text.empty()) return false;
    for (char ch : text)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    return true;
}

// The sale rules run one way. A row for sale must show a number, but a row that is not for sale
// may show any label; a special row must not be for sale, but an ordinary one may be withheld as
// well.
TEST(ShopContent, EveryRowOfEveryListFollowsTheSaleRules) {
    ShopWorld w;
    w.OpenShop();
    for (C c : ItemCatalogue::Categories()) {
        SCOPED_TRACE(ItemCatalogue::CategoryName(c));
        auto& rows = w.shop().Rows(c);
        ASSERT_EQ(static_cast<int>(rows.size()), ItemCatalogue::ItemCount(c));
        for (size_t i = 0; i < rows.size(); ++i) {
            const ItemShop& row = *rows[i];
            const int index = static_cast<int>(i);
            SCOPED_TRACE(index);
            EXPECT_EQ(row.id, index);
            EXPECT_EQ(row.idItem, ItemCatalogue::ItemKind(c));
            const std::string& label = row.txt_Price->text;
            EXPECT_TRUE(row.isNotBuy || Digits(label)) << "a row for sale shows its price: " << label;
            const bool special = ItemCatalogue::IsCostumeOnlyPart(c, index) || (c == C::Gun && (index == 16 || index == 17)) ||
                                 c == C::FullCostume;
            EXPECT_TRUE(!special || row.isNotBuy) << "costume parts, costume guns and costumes are not for sale";
        }
    }
    // The gun screen keeps its own list apart from the shop's gun rows, so its size and order are
    // checked separately.
    EXPECT_EQ(w.guns().lstItemShop.size(), 18u);
    for (size_t g = 0; g < w.guns().lstItemShop.size(); ++g) EXPECT_EQ(w.guns().lstItemShop[g]->id, static_cast<int>(g));
}

// Each video towards an unlock takes 50 off the price, so the worst case is the whole goal. A
// price of 350 with a goal of 1 leaves 300 and passes; 150 with a goal of 4 would come to -50 and
// fail.
TEST(ShopContent, NoPriceMinusItsUnlockDiscountsGoesBelowZero) {
    const DataScriptable data = DataScriptable::Authored();
    PriceItemShop prices = PriceItemShop::Authored();
    constexpr int kDiscountPerVideo = 50;
    for (C c : ItemCatalogue::Categories()) {
        if (c == C::FullCostume) continue;
        const auto& list = ItemCatalogue::Prices(prices, c);
        const auto& owned = ItemCatalogue::OwnedFlags(const_cast<DataScriptable&>(data), c);
        for (size_t i = 0; i < list.size(); ++i) {
            if (owned[i] == 1) continue; // owned from the first run: no video is offered
            const int goal = ItemCatalogue::VideoUnlockGoal(c, static_cast<int>(i), data);
            EXPECT_GE(list[i] - kDiscountPerVideo * goal, 0) << ItemCatalogue::CategoryName(c) << " " << i;
        }
    }
}

// Duplicates collapse in the set: among 18 names, one used twice would leave 17.
TEST(ShopContent, EveryGunHasItsOwnNameForTheNotices) {
    std::set<std::string> names(ShopContent::kGunNames.begin(), ShopContent::kGunNames.end());
    EXPECT_EQ(names.size(), 18u);
    EXPECT_EQ(names.count(""), 0u);
}

// The second list holds an ordinary costume, shirt, gun and hat, so a mission flag raised on
// everything would not pass.
TEST(ShopContent, TheSpecialCostumesTheirPartsAndGunsAreWonThroughMissions) {
    for (const auto& [c, i] : std::vector<std::pair<C, int>>{
             {C::FullCostume, 3}, {C::Shirt, 35}, {C::Trousers, 31}, {C::Shoes, 36}, {C::Glass, 28}, {C::Gun, 16}, {C::Gun, 17}})
        EXPECT_TRUE(ShopContent::FlagsOf(c, i).isOpenInMission) << ItemCatalogue::CategoryName(c) << " " << i;
    for (const auto& [c, i] : std::vector<std::pair<C, int>>{{C::FullCostume, 1}, {C::Shirt, 33}, {C::Gun, 5}, {C::Hat, 4}})
        EXPECT_FALSE(ShopContent::FlagsOf(c, i).isOpenInMission) << ItemCatalogue::CategoryName(c) << " " << i;
}

} // namespace
} // namespace shop_test
