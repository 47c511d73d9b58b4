// The coin store's and the bundle packs' content, checked by rule: the packs' costumes and offer
// ids agree with the full-costume table, amounts rise with their prices, every offer shows a price.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "shop/item_catalogue.hpp"
#include "shop/shop_coin_content.hpp"

namespace shop_test {
namespace {

namespace SC = ShopCoinContent;

// The two tables point at each other: a pack names a costume by index, and that costume names the
// pack's offer id, which is kOfferFirstBundle plus the pack's position. Reordering the packs
// without the costume table breaks the link.
TEST(ShopCoinContent, BundlePacksMatchTheFullCostumeTableAndTheirOfferIds) {
    for (int pack = 0; pack < SC::kBundleCount; ++pack) {
        SCOPED_TRACE(pack);
        const SC::BundlePack& entry = *SC::BundleAt(pack);
        EXPECT_GT(entry.countdownSeconds, 0);
        EXPECT_FALSE(std::string(entry.oldPrice).empty());
        // A negative index marks a pack without a full costume. Its countdown and old price have
        // been checked by then.
        if (entry.fullCostume < 0) continue;
        const ItemCatalogue::FullCostume* costume = ItemCatalogue::FullCostumeAt(entry.fullCostume);
        ASSERT_NE(costume, nullptr);
        EXPECT_EQ(costume->offerId, SC::kOfferFirstBundle + pack) << "the costume is sold by this pack";
        EXPECT_EQ(costume->hair, entry.hair);
        EXPECT_EQ(std::string(costume->name), entry.title);
    }
    EXPECT_EQ(SC::BundleAt(-1), nullptr);
    EXPECT_EQ(SC::BundleAt(3), nullptr);
}

// The timer and video keys are written out as literals because progress is saved under them;
// renaming one would orphan the saved value. The countdowns double from pack to pack: two, four
// and eight hours.
TEST(ShopCoinContent, PackCountDownsAndTimerKeysAreThoseTheGameSaves) {
    const std::string keys[] = {"Pack1_Timer", "Pack2_Timer", "Pack3_Timer"};
    const int seconds[] = {7200, 14400, 28800};
    for (int pack = 0; pack < SC::kBundleCount; ++pack) {
        EXPECT_EQ(SC::BundleAt(pack)->timerKey, keys[pack]);
        EXPECT_EQ(SC::BundleAt(pack)->countdownSeconds, seconds[pack]);
    }
    EXPECT_EQ(SC::kCoinVideo.key, "Watchedvideo_Shop");
    EXPECT_EQ(SC::kGemVideo.key, "WatchedVideo_ShopGems");
}

TEST(ShopCoinContent, CurrencyPacksGrowAndOfferIdsCoverTheRoutingTableOnce) {
    for (const auto* list : {&SC::kCoinPacks, &SC::kGemPacks})
        for (size_t i = 0; i < list->size(); ++i) {
            EXPECT_GT((*list)[i].amount, 0);
            EXPECT_FALSE(std::string((*list)[i].price).empty());
            // The first pack has no predecessor; from the second on, the amount must strictly
            // rise, so two equal packs fail too.
            if (i > 0) {
                EXPECT_GT((*list)[i].amount, (*list)[i - 1].amount);
            }
        }
    // A set drops duplicates, so a shared id would leave fewer than 19. Nineteen distinct whole
    // numbers with a lowest of 0 and a highest of 18 can only be 0 to 18 without a gap.
    std::set<int> ids;
    for (int i = 0; i < SC::kPackCount; ++i) {
        ids.insert(SC::kOfferFirstCoin + i);
        ids.insert(SC::kOfferFirstGem + i);
    }
    for (int pack = 0; pack < SC::kBundleCount; ++pack) ids.insert(SC::kOfferFirstBundle + pack);
    ids.insert(SC::kOfferDoubleCoin);
    ids.insert(SC::kOfferRemoveAds);
    EXPECT_EQ(ids.size(), 19u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 18);
}

} // namespace
} // namespace shop_test
