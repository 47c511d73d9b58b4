/*
 * Translates between item categories and the numbers used for them, and holds the fixed facts
 * about items and full costumes. Two constant tables carry the data, one row of codes per category
 * and one row per full costume, and the lookups scan or index them. Another group of functions
 * switches on the category to reach the matching list, equipped value or saved counter in objects
 * the caller passes in, with full costumes handled apart where they have no value of their own.
 * The rest turns prices and indexes into labels and icon names.
 */
#include "shop/item_catalogue.hpp"

#include <algorithm>
#include <array>

#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "core/game_constaint.hpp"
#include "core/item_assets.hpp"
#include "core/price_item_shop.hpp"
#include "core/stored_keys.hpp"
#include "core/video_rewards.hpp"

namespace ItemCatalogue {
namespace {

// One category can carry a different number in each code: Glass is tab 6, item kind 7 and part
// kind 6, while Acc is tab 7, item kind 6 and part kind 7. Passing one code where another is
// expected picks a wrong category without any error.
struct Codes {
    ItemCategory category;
    const char* name; // also the icon word
    int shopTab;
    int itemKind;
    // Gun and FullCostume share the -1, so it cannot identify a category in a reverse lookup.
    int partKind; // -1: none
    int count;
};

// One row per category, in shop-tab order.
const std::array<Codes, 10> kCodes{{
    {ItemCategory::Gun, "gun", 0, 0, -1, ItemAssets::kGuns},
    {ItemCategory::Shirt, "shirt", 1, 1, 1, ItemAssets::kShirts},
    {ItemCategory::Trousers, "trousers", 2, 2, 2, ItemAssets::kTrousers},
    {ItemCategory::Hair, "hair", 3, 4, 4, ItemAssets::kHair},
    {ItemCategory::Face, "face", 4, 5, 5, ItemAssets::kFaces},
    {ItemCategory::Shoes, "shoes", 5, 3, 3, ItemAssets::kShoes},
    {ItemCategory::Glass, "glass", 6, 7, 6, ItemAssets::kGlasses},
    {ItemCategory::Acc, "acc", 7, 6, 7, ItemAssets::kAccessories},
    {ItemCategory::Hat, "hat", 8, 8, 8, ItemAssets::kHats},
    {ItemCategory::FullCostume, "fullcostume", 9, 9, -1, ItemAssets::kFullCostumes},
}};

// Finds the row by its category field, not by enum value, so a reordered table still gives the
// right row.
const Codes& Of(ItemCategory category) {
    for (const auto& c : kCodes)
        if (c.category == category) return c;
    return kCodes[0]; // unreachable: every category has a row
}

// Base of the unlock video ids. No part has kind 0, so the base itself belongs to guns alone.
constexpr int kGunVideoRewardId = VideoRewards::kGunUnlock;

constexpr auto kNone = std::nullopt;
// FullCostumeAt() uses the id as the array position, so each row's id must equal its place here.
// The columns follow the fields of FullCostume. Row 5, for instance, wears shirt 37, trousers 32,
// shoes 35 and glasses 30, leaves hair unset, counts as owned through Glass 30 and brings gun 16.
// A new row also needs a larger kFullCostumes and its parts inside the ranges of
// IsCostumeOnlyPart().
const std::array<FullCostume, kFullCostumes> kFullCostumeTable{{
    {0, "", kNone, kNone, kNone, kNone, kNone, kNone, 0, kNone, kNone, kNone, false},
    {1, "ULTRA SPIRIT PACK", 33, 28, 31, 35, kNone, ItemCategory::Shirt, 33, 16, kNone, kNone, false},
    {2, "STORM SUPER PACK", 34, 29, 32, 36, kNone, ItemCategory::Shirt, 34, 17, kNone, kNone, false},
    {3, "Shadow  Dorlak", 35, 30, 33, kNone, 28, ItemCategory::Glass, 28, kNone, 0, kNone, true},
    {4, "Jungle  Dorlak", 36, 31, 34, kNone, 29, ItemCategory::Glass, 29, kNone, 1, kNone, false},
    {5, "Star  Dorlak", 37, 32, 35, kNone, 30, ItemCategory::Glass, 30, kNone, 2, 16, false},
    {6, "Storm God", 38, 33, 36, kNone, 31, ItemCategory::Glass, 31, kNone, 3, 17, false},
}};

// Both ends are included.
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

} // namespace

const std::vector<ItemCategory>& Categories() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and later calls do not allocate.
    static const std::vector<ItemCategory> all = [] {
        std::vector<ItemCategory> out;
        for (const auto& c : kCodes) out.push_back(c.category);
        return out;
    }();
    return all;
}

const char* CategoryName(ItemCategory category) { return Of(category).name; }
int ShopTab(ItemCategory category) { return Of(category).shopTab; }
int ItemKind(ItemCategory category) { return Of(category).itemKind; }
int ItemCount(ItemCategory category) { return Of(category).count; }

// No two rows share a tab, so the first match is the only one; an unknown tab such as 10 gives no
// category.
std::optional<ItemCategory> CategoryOfShopTab(int tab) {
    for (const auto& c : kCodes)
        if (c.shopTab == tab) return c.category;
    return std::nullopt;
}

// Item kinds are not tabs: kind 3 is Shoes here, while tab 3 is Hair.
std::optional<ItemCategory> CategoryOfItemKind(int itemKind) {
    for (const auto& c : kCodes)
        if (c.itemKind == itemKind) return c.category;
    return std::nullopt;
}

std::optional<int> CostumePartKind(ItemCategory category) {
    // The table's -1 becomes an empty optional, so callers never do arithmetic with it.
    const int kind = Of(category).partKind;
    return kind < 0 ? std::nullopt : std::optional<int>(kind);
}

std::optional<ItemCategory> CategoryOfCostumePartKind(int partKind) {
    // Without this check -1 would match the Gun row, whose stored part kind is -1.
    if (partKind < 0) return std::nullopt;
    for (const auto& c : kCodes)
        if (c.partKind == partKind) return c.category;
    return std::nullopt;
}

std::optional<int> UnlockVideoRewardId(ItemCategory category) {
    // Guns have no part kind, so they must be answered before the lookup below. Shoes, with part
    // kind 3, get 11 + 3 = 14.
    if (category == ItemCategory::Gun) return kGunVideoRewardId;
    if (const auto kind = CostumePartKind(category)) return kGunVideoRewardId + *kind;
    return std::nullopt;
}

// Undoes UnlockVideoRewardId(): 14 - 11 = 3, which is Shoes. An id below the base gives a negative
// kind, which CategoryOfCostumePartKind() rejects, and one above 19 matches no row because the
// highest part kind is 8.
std::optional<ItemCategory> CategoryOfUnlockVideo(int videoRewardId) {
    if (videoRewardId == kGunVideoRewardId) return ItemCategory::Gun;
    return CategoryOfCostumePartKind(videoRewardId - kGunVideoRewardId);
}

// Returns the list itself, not a copy, so a write through the reference changes `data`, and the
// reference must not outlive it. The full costume list is returned after the switch, which gives
// every path a result.
std::vector<int>& OwnedFlags(DataScriptable& data, ItemCategory category) {
    switch (category) {
    case ItemCategory::Gun: return data.id_CheckedGun;
    case ItemCategory::Shirt: return data.lst_IdCheckShirt;
    case ItemCategory::Trousers: return data.lst_IdCheckTrous;
    case ItemCategory::Hair: return data.lst_IdCheckHair;
    case ItemCategory::Face: return data.lst_IdCheckFace;
    case ItemCategory::Shoes: return data.lst_IdCheckShoes;
    case ItemCategory::Glass: return data.lst_IdCheckGlass;
    case ItemCategory::Acc: return data.lst_IdCheckAcc;
    case ItemCategory::Hat: return data.lst_IdCheckHat;
    case ItemCategory::FullCostume: break;
    }
    return data.lst_IdCheckFullCostume;
}

// Works like OwnedFlags(): the caller gets the live list inside `prices`.
std::vector<int>& Prices(PriceItemShop& prices, ItemCategory category) {
    switch (category) {
    case ItemCategory::Gun: return prices.PricesGun;
    case ItemCategory::Shirt: return prices.PricesShirt;
    case ItemCategory::Trousers: return prices.PricesTrous;
    case ItemCategory::Hair: return prices.PricesHair;
    case ItemCategory::Face: return prices.PricesFace;
    case ItemCategory::Shoes: return prices.PricesShoes;
    case ItemCategory::Glass: return prices.PricesGlass;
    case ItemCategory::Acc: return prices.PricesAcc;
    case ItemCategory::Hat: return prices.PricesHat;
    case ItemCategory::FullCostume: break;
    }
    return prices.PriceFullCostumes;
}

std::optional<int> Equipped(const ConfigManager& config, ItemCategory category) {
    switch (category) {
    case ItemCategory::Gun: return config.IdGun();
    case ItemCategory::Shirt: return config.IdShirt();
    case ItemCategory::Trousers: return config.IdTrous();
    case ItemCategory::Hair: return config.IdHair();
    case ItemCategory::Face: return config.IdFace();
    case ItemCategory::Shoes: return config.IdShoes();
    case ItemCategory::Glass: return config.IdGlass();
    case ItemCategory::Acc: return config.IdAcc();
    case ItemCategory::Hat: return config.IdHat();
    case ItemCategory::FullCostume: break;
    }
    return std::nullopt;
}

// The index goes to the setter as given, so the caller must choose one that exists in the
// category. On false nothing has been written, and the costume's parts have to be set one by one.
bool SetEquipped(ConfigManager& config, ItemCategory category, int index) {
    switch (category) {
    case ItemCategory::Gun: config.SetIdGun(index); return true;
    case ItemCategory::Shirt: config.SetIdShirt(index); return true;
    case ItemCategory::Trousers: config.SetIdTrous(index); return true;
    case ItemCategory::Hair: config.SetIdHair(index); return true;
    case ItemCategory::Face: config.SetIdFace(index); return true;
    case ItemCategory::Shoes: config.SetIdShoes(index); return true;
    case ItemCategory::Glass: config.SetIdGlass(index); return true;
    case ItemCategory::Acc: config.SetIdAcc(index); return true;
    case ItemCategory::Hat: config.SetIdHat(index); return true;
    case ItemCategory::FullCostume: break;
    }
    return false;
}

std::optional<std::string> VideoCounterKey(ItemCategory category, int index) {
    using Keys = GameConstaint::KeyWatchVideoUnlock;
    // Each case either points this at a prefix or returns, so it is set by the time it is
    // dereferenced below.
    const std::string* prefix = nullptr;
    switch (category) {
    case ItemCategory::Gun: prefix = &keyTimesWatchVideoGun; break;
    case ItemCategory::Shirt: prefix = &Keys::keyShirt; break;
    case ItemCategory::Trousers: prefix = &Keys::keyTrous; break;
    case ItemCategory::Hair: prefix = &Keys::keyHair; break;
    case ItemCategory::Face: prefix = &Keys::keyFace; break;
    case ItemCategory::Shoes: prefix = &Keys::keyShoes; break;
    case ItemCategory::Glass: prefix = &Keys::keyGlass; break;
    case ItemCategory::Acc: prefix = &Keys::keyAcc; break;
    case ItemCategory::Hat: prefix = &Keys::keyHat; break;
    case ItemCategory::FullCostume: return std::nullopt;
    }
    return StoredKeys::PatternKey(*prefix, index);
}

// A goal of 0 has to be tested before comparing it with a count of watched videos, since a count
// of 0 would already reach it.
int VideoUnlockGoal(ItemCategory category, int index, const DataScriptable& data) {
    if (category == ItemCategory::FullCostume) return 0;
    if (category != ItemCategory::Gun) return 1;
    const auto& goals = data.lstTimesWatchVideoUnlockGun;
    return index >= 0 && static_cast<size_t>(index) < goals.size() ? goals[static_cast<size_t>(index)] : 0;
}

// The pointer leads into the constant table, so it stays valid and must not be freed.
const FullCostume* FullCostumeAt(int id) {
    return id >= 0 && id < kFullCostumes ? &kFullCostumeTable[static_cast<size_t>(id)] : nullptr;
}

// A costume without a gun holds an empty optional, which never equals an int, so such rows are
// passed over. Gun 16 finds costume 5 and gun 17 finds costume 6.
const FullCostume* FullCostumeOfGun(int gun) {
    for (const auto& costume : kFullCostumeTable)
        if (costume.gun == gun) return &costume;
    return nullptr;
}

// The ranges repeat the part columns of kFullCostumeTable and must be kept in step with it by
// hand. Hair covers only 35 and 36 because only costumes 1 and 2 name hair; glasses cover 28 to 31
// because only costumes 3 to 6 name glasses.
bool IsCostumeOnlyPart(ItemCategory category, int index) {
    switch (category) {
    case ItemCategory::Shirt: return InRange(index, 33, 38);
    case ItemCategory::Trousers: return InRange(index, 28, 33);
    case ItemCategory::Shoes: return InRange(index, 31, 36);
    case ItemCategory::Hair: return InRange(index, 35, 36);
    case ItemCategory::Glass: return InRange(index, 28, 31);
    default: return false;
    }
}

// The bounds are exclusive: shirt 33 gives false and shirt 34 gives true.
bool CartPaysGems(ItemCategory category, int index) {
    switch (category) {
    case ItemCategory::Shirt: return index > 33;
    case ItemCategory::Trousers: return index > 29;
    case ItemCategory::Glass: return index > 27;
    default: return false;
    }
}

std::string ShopPriceLabel(ItemCategory category, int listPosition, int price) {
    price = std::max(price, 0); // a label never offers a price below 0
    // A price of exactly 9000 still prints as a number here, whereas GunScreenPriceLabel() already
    // changes to the text at 9000.
    if (!IsNotForSale(price)) return std::to_string(price);
    switch (category) {
    case ItemCategory::Gun:
    case ItemCategory::Glass: return kLabelUnlockNow;
    // Shirts 35 to 38 belong to costumes 3 to 6, which have no offerId, while 33 and 34 belong to
    // the pack costumes 1 and 2. The trousers and shoes ranges below split between the same
    // costumes.
    case ItemCategory::Shirt: return InRange(listPosition, 35, 38) ? kLabelUnlockNow : kLabelOpenPack;
    case ItemCategory::Trousers: return InRange(listPosition, 30, 33) ? kLabelUnlockNow : kLabelOpenPack;
    case ItemCategory::Shoes: return InRange(listPosition, 33, 36) ? kLabelUnlockNow : kLabelOpenPack;
    case ItemCategory::Hair: return kLabelOpenPack;
    // Costumes 1 and 2 are the rows with an offerId, hence the pack label.
    case ItemCategory::FullCostume: return InRange(listPosition, 1, 2) ? kLabelOpenPack : kLabelUnlockNow;
    // No full costume includes these parts, so there is no pack or costume to point to and even a
    // price of 9999 prints as "9999".
    case ItemCategory::Face:
    case ItemCategory::Acc:
    case ItemCategory::Hat: break;
    }
    return std::to_string(price);
}

// 8999 prints as a number and 9000 gives the text; a negative price prints as "0".
std::string GunScreenPriceLabel(int price) { return price < 9000 ? std::to_string(std::max(price, 0)) : kLabelUnlockNow; }

// Shirt 5 becomes "icon_shirt_5". ItemIcons::Shapes() takes the name apart again, so a change of
// format must be made in its parser too.
std::string IconSprite(ItemCategory category, int index) {
    return std::string("icon_") + CategoryName(category) + "_" + std::to_string(index);
}

std::vector<std::string> IconTable(ItemCategory category) {
    std::vector<std::string> out;
    // Starts at 0, default part included, so that position i holds the icon of item i.
    for (int i = 0; i < ItemCount(category); ++i) out.push_back(IconSprite(category, i));
    return out;
}

} // namespace ItemCatalogue
