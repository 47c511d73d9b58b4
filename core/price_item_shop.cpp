/*
 * Supplies a fallback price for each shop item by category and index, and moves whole price lists
 * between memory and the preference store. A Set call writes one category's list under its key
 * prefix; the matching Get call reads those keys back, taking the coded price where none is
 * stored. The shipped table is built from the same coded functions, so a player with nothing
 * stored gets the shipped prices.
 */
#include "core/price_item_shop.hpp"

#include <algorithm>
#include <initializer_list>

#include "core/stored_keys.hpp"
#include "core/gun_rules.hpp"
#include "platform/store/preference_store.hpp"

namespace {

bool OneOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

constexpr int kNotForSale = 9999;

// Stores every entry, not just a lowered one, so after one save a later change to a coded price no
// longer reaches that player.
void Save(const std::vector<int>& list, const std::string& prefix) {
    for (size_t i = 0; i < list.size(); ++i)
        plat::PlayerPrefs::SetInt(StoredKeys::PatternKey(prefix, static_cast<int>(i)), list[i]);
}

// The list's present size decides which keys are read: 18 entries read indexes 0 to 17, and an
// empty list stays empty.
void Load(std::vector<int>& list, const std::string& prefix, int (*coded)(int)) {
    for (size_t i = 0; i < list.size(); ++i) {
        const int id = static_cast<int>(i);
        list[i] = plat::PlayerPrefs::GetInt(StoredKeys::PatternKey(prefix, id), coded(id));
    }
}

} // namespace

int PriceItemShop::CodedPriceGun(int id) {
    if (id == 0) return 0;
    if (id == 1) return 300;
    if (id == 4 || id == 7) return 1200;
    if (id == 6 || id == 14) return 1100;
    // Ids 16 and 17 end here with 9999, while 18 or -1 is no gun id and falls through to 1000.
    if (GunRules::IsGunId(id) && !GunRules::IsForSale(id)) return kNotForSale;
    return 1000;
}

int PriceItemShop::CodedPriceShirt(int id) {
    if (id == 0) return 0;
    if (id == 1) return 200;
    if (id == 4) return 400;
    if (OneOf(id, {2, 3, 5, 7, 8, 28, 29})) return 350;
    // The bound is open, so a shirt added after 38 would also be priced 9999.
    if (id >= 33) return kNotForSale;
    return 300;
}

int PriceItemShop::CodedPriceTrous(int id) {
    if (id == 0) return 0;
    if (id >= 28) return kNotForSale;
    return 300;
}

int PriceItemShop::CodedPriceHair(int id) {
    if (id == 0) return 0;
    if (OneOf(id, {1, 3, 7, 16})) return 350;
    if (OneOf(id, {2, 4, 15})) return 400;
    // Only these two ids are closed off, so hair 37 would cost 300.
    if (id == 35 || id == 36) return kNotForSale;
    return 300;
}

int PriceItemShop::CodedPriceShoes(int id) {
    if (id == 0) return 0;
    if (OneOf(id, {6, 7, 12})) return 350;
    if (id >= 31) return kNotForSale;
    return 300;
}

int PriceItemShop::CodedPriceGlass(int id) {
    if (id == 0) return 0;
    if (id == 2) return 350;
    if (id >= 28) return kNotForSale;
    return 300;
}

// Faces, accessories and hats cost the same throughout, their first item included.
int PriceItemShop::CodedPriceFace(int) { return 300; }
int PriceItemShop::CodedPriceAcc(int) { return 300; }
int PriceItemShop::CodedPriceHat(int) { return 300; }

void PriceItemShop::SetPriceGun() const { Save(PricesGun, keyGun); }
void PriceItemShop::SetPriceShirt() const { Save(PricesShirt, keyShirt); }
void PriceItemShop::SetPriceTrous() const { Save(PricesTrous, keyTrous); }
void PriceItemShop::SetPriceShoes() const { Save(PricesShoes, keyShoes); }
void PriceItemShop::SetPriceHair() const { Save(PricesHair, keyHair); }
void PriceItemShop::SetPriceFace() const { Save(PricesFace, keyFace); }
void PriceItemShop::SetPriceGlass() const { Save(PricesGlass, keyGlass); }
void PriceItemShop::SetPriceAcc() const { Save(PricesAcc, keyAcc); }
void PriceItemShop::SetPriceHat() const { Save(PricesHat, keyHat); }

// List, prefix and price function must belong to one category; a mix-up still compiles because
// their types match.
void PriceItemShop::GetPriceGun() { Load(PricesGun, keyGun, &CodedPriceGun); }
void PriceItemShop::GetPriceShirt() { Load(PricesShirt, keyShirt, &CodedPriceShirt); }
void PriceItemShop::GetPriceTrous() { Load(PricesTrous, keyTrous, &CodedPriceTrous); }
void PriceItemShop::GetPriceShoes() { Load(PricesShoes, keyShoes, &CodedPriceShoes); }
void PriceItemShop::GetPriceHair() { Load(PricesHair, keyHair, &CodedPriceHair); }
void PriceItemShop::GetPriceFace() { Load(PricesFace, keyFace, &CodedPriceFace); }
void PriceItemShop::GetPriceGlass() { Load(PricesGlass, keyGlass, &CodedPriceGlass); }
void PriceItemShop::GetPriceAcc() { Load(PricesAcc, keyAcc, &CodedPriceAcc); }
void PriceItemShop::GetPriceHat() { Load(PricesHat, keyHat, &CodedPriceHat); }
