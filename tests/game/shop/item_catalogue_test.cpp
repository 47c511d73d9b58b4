// The numberings every shop screen, popup, grant and box shares.
#include <gtest/gtest.h>

#include <set>

#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "core/price_item_shop.hpp"
#include "services/cc_interface.hpp"
#include "shop/item_catalogue.hpp"
#include "tests/support/world.hpp"

namespace {

using namespace ItemCatalogue;
using C = ItemCategory;

// One category's expected codes. An empty optional means the category has no such code: guns and
// full costumes have no part kind, and full costumes have no unlock-video reward either.
struct CodeRow {
    ItemCategory category;
    int tab;
    int itemKind;
    std::optional<int> partKind;
    std::optional<int> videoRewardId;
    int count;
};

// Rows stand in shop-tab order because row i is compared with Categories()[i]. The item kind
// departs from the tab in the middle of the table: hair is tab 3 but kind 4, and shoes are tab 5
// but kind 3.
const CodeRow kCodes[] = {
    {C::Gun, 0, 0, std::nullopt, 11, 18},         {C::Shirt, 1, 1, 1, 12, 39},
    {C::Trousers, 2, 2, 2, 13, 34},               {C::Hair, 3, 4, 4, 15, 37},
    {C::Face, 4, 5, 5, 16, 20},                   {C::Shoes, 5, 3, 3, 14, 37},
    {C::Glass, 6, 7, 6, 17, 32},                  {C::Acc, 7, 6, 7, 18, 18},
    {C::Hat, 8, 8, 8, 19, 27},                    {C::FullCostume, 9, 9, std::nullopt, std::nullopt, 7},
};

TEST(ItemCatalogue, CodesOfEveryCategoryBothWays) {
    // The loop indexes Categories() with this table's length, so a difference in size has to end
    // the test before it reads past the end.
    ASSERT_EQ(Categories().size(), std::size(kCodes));
    for (size_t i = 0; i < std::size(kCodes); ++i) {
        const auto& row = kCodes[i];
        SCOPED_TRACE(CategoryName(row.category));
        EXPECT_EQ(Categories()[i], row.category) << "categories come in shop-tab order";
        EXPECT_EQ(ShopTab(row.category), row.tab);
        EXPECT_EQ(ItemKind(row.category), row.itemKind);
        EXPECT_EQ(CostumePartKind(row.category), row.partKind);
        EXPECT_EQ(UnlockVideoRewardId(row.category), row.videoRewardId);
        EXPECT_EQ(ItemCount(row.category), row.count);

        EXPECT_EQ(CategoryOfShopTab(row.tab), row.category);
        EXPECT_EQ(CategoryOfItemKind(row.itemKind), row.category);
        // The way back is tried only where a code exists, since an empty optional must not be
        // dereferenced.
        if (row.partKind) {
            EXPECT_EQ(CategoryOfCostumePartKind(*row.partKind), row.category);
        }
        if (row.videoRewardId) {
            EXPECT_EQ(CategoryOfUnlockVideo(*row.videoRewardId), row.category);
        }
    }
}

TEST(ItemCatalogue, CodesOutsideTheirRangesNameNoCategory) {
    // Tabs and item kinds both run from 0 to 9, so -1 and 10 are the nearest values outside.
    for (const int bad : {-1, 10, 100}) {
        EXPECT_EQ(CategoryOfShopTab(bad), std::nullopt) << bad;
        EXPECT_EQ(CategoryOfItemKind(bad), std::nullopt) << bad;
    }
    // Part kinds run from 1 to 8. Zero is therefore out of range here, although it is a valid tab
    // and a valid item kind.
    for (const int bad : {-1, 0, 9}) {
        EXPECT_EQ(CategoryOfCostumePartKind(bad), std::nullopt) << bad;
    }
    // Unlock rewards run from 11 to 19, which makes 10 and 20 the direct neighbours of the range.
    for (const int bad : {0, 4, 10, 20}) {
        EXPECT_EQ(CategoryOfUnlockVideo(bad), std::nullopt) << bad;
    }
}

// The three codes differ for the categories after trousers: mixing them up picks another list.
TEST(ItemCatalogue, TabKindAndPartKindAreDifferentCodes) {
    // The values 3 and 6 together tell the three codes apart. As a tab they give hair and glasses,
    // as an item kind shoes and accessories, as a part kind shoes and glasses.
    EXPECT_EQ(CategoryOfShopTab(3), C::Hair);
    EXPECT_EQ(CategoryOfItemKind(3), C::Shoes);
    EXPECT_EQ(CategoryOfCostumePartKind(3), C::Shoes);
    EXPECT_EQ(CategoryOfItemKind(6), C::Acc);
    EXPECT_EQ(CategoryOfCostumePartKind(6), C::Glass);
    EXPECT_EQ(CategoryOfShopTab(6), C::Glass);
}

TEST(ItemCatalogue, ListsOfEachCategoryInTheItemTables) {
    DataScriptable data;
    PriceItemShop prices;
    // Each list is filled through the accessor with a value made from its tab, then read back
    // through the named member. Every write comes before the first read, so two categories sharing
    // one list would show, as the later write would replace the earlier. Prices add 100 to stay
    // distinct from the owned flags; hats, for example, hold 8 and 108.
    for (const auto category : Categories()) OwnedFlags(data, category).assign(1, ShopTab(category));
    for (const auto category : Categories()) Prices(prices, category).assign(1, 100 + ShopTab(category));
    const std::pair<const std::vector<int>*, int> owned[] = {
        {&data.id_CheckedGun, 0},       {&data.lst_IdCheckShirt, 1}, {&data.lst_IdCheckTrous, 2},
        {&data.lst_IdCheckHair, 3},     {&data.lst_IdCheckFace, 4},  {&data.lst_IdCheckShoes, 5},
        {&data.lst_IdCheckGlass, 6},    {&data.lst_IdCheckAcc, 7},   {&data.lst_IdCheckHat, 8},
        {&data.lst_IdCheckFullCostume, 9}};
    for (const auto& [list, tab] : owned) {
        EXPECT_EQ(*list, std::vector<int>{tab}) << "tab " << tab;
    }
    const std::pair<const std::vector<int>*, int> priced[] = {
        {&prices.PricesGun, 0},   {&prices.PricesShirt, 1}, {&prices.PricesTrous, 2},
        {&prices.PricesHair, 3},  {&prices.PricesFace, 4},  {&prices.PricesShoes, 5},
        {&prices.PricesGlass, 6}, {&prices.PricesAcc, 7},   {&prices.PricesHat, 8},
        {&prices.PriceFullCostumes, 9}};
    for (const auto& [list, tab] : priced) {
        EXPECT_EQ(*list, std::vector<int>{100 + tab}) << "tab " << tab;
    }
}

TEST(ItemCatalogue, ShippedTablesHoldEveryItem) {
    DataScriptable data = DataScriptable::Authored();
    PriceItemShop prices = PriceItemShop::Authored();
    for (const auto category : Categories()) {
        SCOPED_TRACE(CategoryName(category));
        // The owned flags and the prices are separate lists indexed by the same item number, so
        // adding an item means extending both along with ItemCount.
        EXPECT_EQ(static_cast<int>(OwnedFlags(data, category).size()), ItemCount(category));
        EXPECT_EQ(static_cast<int>(Prices(prices, category).size()), ItemCount(category));
    }
}

TEST(ItemCatalogue, EquippedIndexThroughTheStore) {
    testing_support::World world;
    world.Create("Services").AddComponent<CC_Interface>();
    auto& config = world.Create("Config").AddComponent<ConfigManager>();
    world.Load();
    world.Step();
    for (const auto category : Categories()) {
        SCOPED_TRACE(CategoryName(category));
        // Each category gets an index of its own, two above its tab: hair 2 + 3 = 5, shoes 2 + 5 =
        // 7, hats 2 + 8 = 10. A value that landed in another category's place would be
        // recognisable.
        const int index = 2 + ShopTab(category);
        // A full costume has no equipped index of its own: setting one must report false, and
        // reading it must give an empty optional instead of a number.
        const bool wearable = category != C::FullCostume;
        EXPECT_EQ(SetEquipped(config, category, index), wearable);
        EXPECT_EQ(Equipped(config, category), wearable ? std::optional<int>(index) : std::nullopt);
    }
    // These getters are read after the loop has stored every category, so they also show that a
    // later write did not disturb an earlier one.
    EXPECT_EQ(config.IdGun(), 2);
    EXPECT_EQ(config.IdHair(), 5);
    EXPECT_EQ(config.IdShoes(), 7);
    EXPECT_EQ(config.IdHat(), 10);
}

// ---- full costumes ----

TEST(ItemCatalogue, FullCostumeTable) {
    // Expected contents of one costume. The ownedIndex value counts only when ownedBy is set, so
    // the 0 in costume 0's row is a filler that is never compared.
    struct Row {
        int id;
        const char* name;
        std::optional<int> shirt, trousers, shoes, hair, glasses;
        std::optional<ItemCategory> ownedBy;
        int ownedIndex;
        std::optional<int> offer, special, gun;
        bool previewKeepsGun;
    };
    const auto n = std::nullopt;
    // The owned-by pair repeats one of the costume's own parts: the shirt for costumes 1 and 2,
    // the glasses for 3 to 6. Costume 0 has no parts, and no costume has both hair and glasses.
    const Row rows[] = {
        {0, "", n, n, n, n, n, n, 0, n, n, n, false},
        {1, "ULTRA SPIRIT PACK", 33, 28, 31, 35, n, C::Shirt, 33, 16, n, n, false},
        {2, "STORM SUPER PACK", 34, 29, 32, 36, n, C::Shirt, 34, 17, n, n, false},
        {3, "Shadow  Dorlak", 35, 30, 33, n, 28, C::Glass, 28, n, 0, n, true},
        {4, "Jungle  Dorlak", 36, 31, 34, n, 29, C::Glass, 29, n, 1, n, false},
        {5, "Star  Dorlak", 37, 32, 35, n, 30, C::Glass, 30, n, 2, 16, false},
        {6, "Storm God", 38, 33, 36, n, 31, C::Glass, 31, n, 3, 17, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("costume " + std::to_string(r.id));
        const FullCostume* c = FullCostumeAt(r.id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->id, r.id);
        // This compares the characters and not the pointers, so the double spaces in the names of
        // costumes 3 to 5 have to match too.
        EXPECT_STREQ(c->name, r.name);
        EXPECT_EQ(c->shirt, r.shirt);
        EXPECT_EQ(c->trousers, r.trousers);
        EXPECT_EQ(c->shoes, r.shoes);
        EXPECT_EQ(c->hair, r.hair);
        EXPECT_EQ(c->glasses, r.glasses);
        EXPECT_EQ(c->ownedByCategory, r.ownedBy);
        if (r.ownedBy) {
            EXPECT_EQ(c->ownedByIndex, r.ownedIndex);
        }
        EXPECT_EQ(c->offerId, r.offer);
        EXPECT_EQ(c->specialCostume, r.special);
        EXPECT_EQ(c->gun, r.gun);
        EXPECT_EQ(c->previewKeepsGun, r.previewKeepsGun);
    }
    // Valid ids are 0 to 6. The values just outside must give a null pointer, which callers have
    // to expect.
    for (const int bad : {-1, 7}) {
        EXPECT_EQ(FullCostumeAt(bad), nullptr);
    }
}

TEST(ItemCatalogue, TheCostumeThatComesWithAGun) {
    // These comparisons are between pointers: looking a costume up by its gun must return the very
    // same table entry as looking it up by id, not an equal copy.
    EXPECT_EQ(FullCostumeOfGun(16), FullCostumeAt(5));
    EXPECT_EQ(FullCostumeOfGun(17), FullCostumeAt(6));
    for (const int gun : {-1, 0, 1, 4, 15, 18}) EXPECT_EQ(FullCostumeOfGun(gun), nullptr) << gun;
}

// Costumes 3..6 follow one rule from their shoes s = 33 + (costume - 3).
TEST(ItemCatalogue, SpecialCostumesFollowTheirRule) {
    for (int id = 3; id <= 6; ++id) {
        // For costume 4 this gives s = 34, hence shirt 36, trousers 31 and glasses 29, the same
        // numbers as in its row of the full table.
        const int s = 33 + (id - 3);
        const FullCostume* c = FullCostumeAt(id);
        EXPECT_EQ(c->shoes, s);
        EXPECT_EQ(c->shirt, s + 2);
        EXPECT_EQ(c->trousers, s - 3);
        EXPECT_EQ(c->glasses, s - 5);
    }
}

// Every part of a full costume is a costume-only part, and only those are.
TEST(ItemCatalogue, CostumeOnlyParts) {
    const struct {
        ItemCategory category;
        int first, last;
    } ranges[] = {{C::Shirt, 33, 38}, {C::Trousers, 28, 33}, {C::Shoes, 31, 36}, {C::Hair, 35, 36}, {C::Glass, 28, 31}};
    // Both ends of a range are included, and the whole list is walked. The indexes next to a range
    // are thus checked as well: shirt 32 must be an ordinary item while shirt 33 is not.
    for (const auto& r : ranges) {
        SCOPED_TRACE(CategoryName(r.category));
        for (int i = 0; i < ItemCount(r.category); ++i)
            EXPECT_EQ(IsCostumeOnlyPart(r.category, i), i >= r.first && i <= r.last) << "index " << i;
    }
    for (const auto category : {C::Gun, C::Face, C::Acc, C::Hat, C::FullCostume})
        for (int i = 0; i < ItemCount(category); ++i) {
            EXPECT_FALSE(IsCostumeOnlyPart(category, i));
        }
    // Counting starts at 1 because costume 0 has no parts to dereference. Shirt, trousers and
    // shoes are set for every costume from 1 on, while hair and glasses depend on the costume and
    // need a check first.
    for (int id = 1; id < kFullCostumes; ++id) {
        const FullCostume* c = FullCostumeAt(id);
        EXPECT_TRUE(IsCostumeOnlyPart(C::Shirt, *c->shirt));
        EXPECT_TRUE(IsCostumeOnlyPart(C::Trousers, *c->trousers));
        EXPECT_TRUE(IsCostumeOnlyPart(C::Shoes, *c->shoes));
        if (c->hair) {
            EXPECT_TRUE(IsCostumeOnlyPart(C::Hair, *c->hair));
        }
        if (c->glasses) {
            EXPECT_TRUE(IsCostumeOnlyPart(C::Glass, *c->glasses));
        }
    }
    for (int gun = 0; gun < ItemCount(C::Gun); ++gun) {
        // Guns 16 and 17 are the last two of 18, and the same two that bring a costume with them
        // in the table above.
        EXPECT_EQ(IsSpecialCostumeGun(gun), gun >= 16) << gun;
    }
}

TEST(ItemCatalogue, CartCurrency) {
    // The pairs bracket where gems begin: shirts from 34, trousers from 30, glasses from 28.
    // Trousers 34 is one past the last index of that list and still expects gems. Being last in a
    // list is not enough, as hair 36, shoes 36, gun 17 and hat 26 show.
    const struct {
        ItemCategory category;
        int index;
        bool gems;
    } cases[] = {{C::Shirt, 33, false}, {C::Shirt, 34, true},   {C::Trousers, 29, false}, {C::Trousers, 30, true},
                 {C::Trousers, 34, true}, {C::Glass, 27, false}, {C::Glass, 28, true},    {C::Hair, 36, false},
                 {C::Shoes, 36, false},   {C::Gun, 17, false},   {C::Hat, 26, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CartPaysGems(c.category, c.index), c.gems) << CategoryName(c.category) << " " << c.index;
}

// ---- price labels ----

TEST(ItemCatalogue, ShopPriceLabels) {
    // A word replaces the number only above 9000, so a gun at exactly 9000 still shows its price.
    // Which word it is depends on the position: shirt 34 at 9999 says "OPEN PACK" and shirt 35
    // says "Unlock Now". Faces and accessories keep the plain number even at 9999.
    const struct {
        ItemCategory category;
        int position;
        int price;
        const char* label;
    } cases[] = {
        {C::Gun, 3, 1000, "1000"},          {C::Gun, 3, 9000, "9000"},          {C::Gun, 16, 9999, "Unlock Now"},
        {C::Gun, 16, 9001, "Unlock Now"},   {C::Shirt, 36, 9999, "Unlock Now"}, {C::Shirt, 35, 9999, "Unlock Now"},
        {C::Shirt, 38, 9999, "Unlock Now"}, {C::Shirt, 34, 9999, "OPEN PACK"},  {C::Shirt, 20, 9999, "OPEN PACK"},
        {C::Shirt, 36, 300, "300"},         {C::Trousers, 30, 9999, "Unlock Now"}, {C::Trousers, 33, 9999, "Unlock Now"},
        {C::Trousers, 29, 9999, "OPEN PACK"}, {C::Shoes, 33, 9999, "Unlock Now"}, {C::Shoes, 36, 9999, "Unlock Now"},
        {C::Shoes, 32, 9999, "OPEN PACK"},  {C::Hair, 36, 9999, "OPEN PACK"},   {C::Hair, 2, 400, "400"},
        {C::Glass, 28, 9999, "Unlock Now"}, {C::Glass, 2, 350, "350"},          {C::Face, 4, 9999, "9999"},
        {C::Acc, 1, 9999, "9999"},          {C::Hat, 0, 300, "300"},            {C::FullCostume, 1, 9999, "OPEN PACK"},
        {C::FullCostume, 2, 9999, "OPEN PACK"}, {C::FullCostume, 3, 9999, "Unlock Now"},
        {C::FullCostume, 0, 9999, "Unlock Now"}, {C::FullCostume, 4, 2500, "2500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShopPriceLabel(c.category, c.position, c.price), c.label)
            << CategoryName(c.category) << " at " << c.position << " priced " << c.price;
}

TEST(ItemCatalogue, GunScreenPriceLabels) {
    // The gun screen switches one step earlier than the shop: 9000 already reads "Unlock Now"
    // here, while the shop's label for the same price is still the number.
    const struct {
        int price;
        const char* label;
    } cases[] = {{0, "0"}, {1200, "1200"}, {8999, "8999"}, {9000, "Unlock Now"}, {9999, "Unlock Now"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GunScreenPriceLabel(c.price), c.label) << c.price;
    }
    // This limit goes with the shop's labels and not with the gun screen's: 9000 still counts as
    // for sale, 9001 does not.
    EXPECT_FALSE(IsNotForSale(9000));
    EXPECT_TRUE(IsNotForSale(9001));
}

// ---- unlock videos ----

TEST(ItemCatalogue, VideoCounterKeys) {
    // The gun key follows a pattern of its own, and the trousers key shortens the word to "Trous",
    // so keys cannot be derived from the words used in icon names.
    const struct {
        ItemCategory category;
        int index;
        const char* key;
    } cases[] = {{C::Gun, 3, "timesWatchVideoGun_id_3"},      {C::Shirt, 12, "watchVideoUnlockShirt_id_12"},
                 {C::Trousers, 0, "watchVideoUnlockTrous_id_0"}, {C::Shoes, 36, "watchVideoUnlockShoes_id_36"},
                 {C::Hair, 7, "watchVideoUnlockHair_id_7"},    {C::Face, 19, "watchVideoUnlockFace_id_19"},
                 {C::Glass, 5, "watchVideoUnlockGlass_id_5"},  {C::Acc, 17, "watchVideoUnlockAcc_id_17"},
                 {C::Hat, 26, "watchVideoUnlockHat_id_26"}};
    for (const auto& c : cases) {
        EXPECT_EQ(VideoCounterKey(c.category, c.index), c.key);
    }
    // A full costume has no counter, in line with its missing unlock-video reward id.
    EXPECT_EQ(VideoCounterKey(C::FullCostume, 1), std::nullopt);
}

TEST(ItemCatalogue, VideoUnlockGoals) {
    DataScriptable data;
    // A short list made for the test: gun 2 needs three videos, gun 3 five, and index 4 is the
    // first one beyond the end. Both that index and -1 must yield 0 instead of reading outside the
    // list.
    data.lstTimesWatchVideoUnlockGun = {0, 0, 3, 5};
    EXPECT_EQ(VideoUnlockGoal(C::Gun, 2, data), 3);
    EXPECT_EQ(VideoUnlockGoal(C::Gun, 3, data), 5);
    EXPECT_EQ(VideoUnlockGoal(C::Gun, 0, data), 0) << "no video unlock";
    EXPECT_EQ(VideoUnlockGoal(C::Gun, 4, data), 0) << "beyond the goal list";
    EXPECT_EQ(VideoUnlockGoal(C::Gun, -1, data), 0);
    // Only guns take their goal from the list. The eight wearable categories need one video each,
    // whatever the index.
    for (const auto category : {C::Shirt, C::Trousers, C::Shoes, C::Hair, C::Face, C::Glass, C::Acc, C::Hat})
        EXPECT_EQ(VideoUnlockGoal(category, 5, data), 1) << CategoryName(category);
    EXPECT_EQ(VideoUnlockGoal(C::FullCostume, 1, data), 0);
    EXPECT_FALSE(VideoProgressComplete(8999));
    EXPECT_TRUE(VideoProgressComplete(9000));
}

// ---- icons ----

TEST(ItemCatalogue, IconTablesInItemOrder) {
    // The renderer draws an icon from its sprite name: "icon_", the category's word, "_", the index.
    const struct {
        ItemCategory category;
        const char* word;
        int count;
    } tables[] = {
        {C::Gun, "gun", 18},    {C::Shirt, "shirt", 39}, {C::Trousers, "trousers", 34}, {C::Hair, "hair", 37},
        {C::Face, "face", 20},  {C::Shoes, "shoes", 37}, {C::Glass, "glass", 32},       {C::Acc, "acc", 18},
        {C::Hat, "hat", 27},    {C::FullCostume, "fullcostume", 7},
    };
    // Names are gathered across the categories, so an icon shared by two of them fails as well:
    // insert reports false in its second member for a name already present.
    std::set<std::string> all;
    for (const auto& t : tables) {
        SCOPED_TRACE(t.word);
        const auto table = IconTable(t.category);
        // The inner loop reads as many entries as the expected count, so a shorter table has to
        // stop the test first.
        ASSERT_EQ(static_cast<int>(table.size()), t.count);
        for (int i = 0; i < t.count; ++i) {
            const std::string& icon = table[static_cast<size_t>(i)];
            EXPECT_EQ(icon, std::string("icon_") + t.word + "_" + std::to_string(i));
            EXPECT_TRUE(all.insert(icon).second) << "icons differ: " << icon;
        }
    }
    EXPECT_EQ(IconTable(C::Shirt)[12], "icon_shirt_12");
    EXPECT_EQ(IconSprite(C::Shirt, 12), "icon_shirt_12");
    EXPECT_EQ(IconSprite(C::FullCostume, 4), "icon_fullcostume_4");
}

} // namespace
