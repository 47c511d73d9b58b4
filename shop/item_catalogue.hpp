#pragma once
// How the game numbers its items. Every item belongs to one of ten categories and is addressed
// by its item index, its position in the category's lists: the same index selects the owned
// flag, the price, the equipped value, the shop row and the icon. Index 0 of every costume
// category is the empty or default part; gun indexes are gun ids 0..17.
//
// Three codes name a category and must not be mixed:
//  - the shop tab orders the tabs on screen;
//  - the item kind is what a shop row carries (ItemShop::idItem) and indexes the cart slots;
//  - the costume part kind is handed to the unlock notices; a costume part's unlock video
//    reward id is 11 + its part kind, a gun's is 11.
#include <optional>
#include <string>
#include <vector>

#include "core/stored_keys.hpp"
#include "core/gun_rules.hpp"

class ConfigManager;
class DataScriptable;
class PriceItemShop;

enum class ItemCategory { Gun, Shirt, Trousers, Hair, Face, Shoes, Glass, Acc, Hat, FullCostume };

namespace ItemCatalogue {

// Every category, in shop-tab order.
const std::vector<ItemCategory>& Categories();
const char* CategoryName(ItemCategory category);

int ShopTab(ItemCategory category);
std::optional<ItemCategory> CategoryOfShopTab(int tab);
int ItemKind(ItemCategory category);
std::optional<ItemCategory> CategoryOfItemKind(int itemKind);
// Guns and full costumes have none.
std::optional<int> CostumePartKind(ItemCategory category);
std::optional<ItemCategory> CategoryOfCostumePartKind(int partKind);
// 11 for guns, 11 + the part kind for costume parts, none for full costumes.
std::optional<int> UnlockVideoRewardId(ItemCategory category);
std::optional<ItemCategory> CategoryOfUnlockVideo(int videoRewardId);

// How many items the category holds (the shipped tables' lengths).
int ItemCount(ItemCategory category);

// The category's lists in the item tables and the store.
std::vector<int>& OwnedFlags(DataScriptable& data, ItemCategory category);
std::vector<int>& Prices(PriceItemShop& prices, ItemCategory category);
// Full costumes have no equipped value (they are dressed through their parts).
std::optional<int> Equipped(const ConfigManager& config, ItemCategory category);
// Writes the equipped index through the store's property; false for full costumes.
bool SetEquipped(ConfigManager& config, ItemCategory category, int index);

// The saved counter of unlock videos watched for an item: "timesWatchVideoGun_id_" + gun for
// guns, the costume prefix of GameConstaint::KeyWatchVideoUnlock + index for parts; none for
// full costumes.
inline const std::string& keyTimesWatchVideoGun = StoredKeys::TimesWatchVideoGun;
std::optional<std::string> VideoCounterKey(ItemCategory category, int index);
// Videos an item needs: 1 for a costume part; for a gun its entry of
// DataScriptable::lstTimesWatchVideoUnlockGun (0: no video unlock, also outside the list);
// 0 for full costumes.
int VideoUnlockGoal(ItemCategory category, int index, const DataScriptable& data);
// A costume part priced above 8999 counts as fully unlocked ("1/1") in the video progress.
inline bool VideoProgressComplete(int price) { return price > 8999; }

// ---- full costumes ----
// The one table of the full costumes, read by the shop, the character preview and the match's
// try-a-gun dressing. The shop leaves a selection unchanged where a part is none; the figures
// dress part 0 there.
struct FullCostume {
    int id;
    const char* name;       // what the special-costume popup or the pack shows
    std::optional<int> shirt, trousers, shoes, hair, glasses; // none: the selection stays
    // The part whose ownership counts the costume as owned (none for costume 0).
    std::optional<ItemCategory> ownedByCategory;
    int ownedByIndex;
    std::optional<int> offerId;        // the bundle pack that sells it
    std::optional<int> specialCostume; // special costume number 0..3; these dress hair before glasses
    std::optional<int> gun;            // the gun that comes with it
    // The preview puts the costume's gun in the hands, gun 0 when it has none, except where it
    // keeps the gun held.
    bool previewKeepsGun;
};
constexpr int kFullCostumes = 7;
// Costume 0..6, or null outside.
const FullCostume* FullCostumeAt(int id);
// The costume that comes with a gun, or null (every gun but 16 and 17).
const FullCostume* FullCostumeOfGun(int gun);

// Parts that exist only to make up full costumes: never counted to buy, never in the cart.
bool IsCostumeOnlyPart(ItemCategory category, int index);
// Guns 16 and 17 come with special costumes and are never sold (the gun table's rule).
inline bool IsSpecialCostumeGun(int gun) { return GunRules::IsGunId(gun) && !GunRules::IsForSale(gun); }

// The cart's currency rule (a single buy uses the row's isBuybyGem instead).
bool CartPaysGems(ItemCategory category, int index);

// A price above 9000 marks an item not sold for currency.
inline bool IsNotForSale(int price) { return price > 9000; }
// The costume shop's price label of the row at `listPosition`.
std::string ShopPriceLabel(ItemCategory category, int listPosition, int price);
// The gun selection screen's label: the price below 9000, else "Unlock Now".
std::string GunScreenPriceLabel(int price);
inline const std::string kLabelUnlockNow = "Unlock Now";
inline const std::string kLabelOpenPack = "OPEN PACK";

// ---- icons ----
// The icon sprite of an item ("icon_<category>_<index>"), drawn from the item's own shapes on the
// figure (shop/item_icons.hpp).
std::string IconSprite(ItemCategory category, int index);
// The icon table of a category in item-index order (the cart popup's lst_Spr... lists).
std::vector<std::string> IconTable(ItemCategory category);

} // namespace ItemCatalogue
