#pragma once
// Item prices, one list per category, position = item index. A price above 9000 marks an item
// that is not sold for currency.
//
// One instance is shared by every screen that sells items. Gun prices are loaded from their
// saved keys once the game opens; costume part prices always start from the shipped table (so
// an unlock-video discount on a part lasts until the game is closed). The Set* calls save one
// category's list after an unlock video lowered an entry.
#include <string>
#include <vector>

#include "core/stored_keys.hpp"

class PriceItemShop {
public:
    std::vector<int> PricesGun;
    std::vector<int> PricesShirt;
    std::vector<int> PricesTrous;
    std::vector<int> PricesHair;
    std::vector<int> PricesShoes;
    std::vector<int> PricesFace;
    std::vector<int> PricesGlass;
    std::vector<int> PricesAcc;
    std::vector<int> PricesHat;
    std::vector<int> PriceFullCostumes; // never saved

    // Saved-key prefixes; the item index follows.
    static inline const std::string& keyGun = StoredKeys::PriceGun;
    static inline const std::string& keyShirt = StoredKeys::PriceShirt;
    static inline const std::string& keyTrous = StoredKeys::PriceTrous;
    static inline const std::string& keyHair = StoredKeys::PriceHair;
    static inline const std::string& keyShoes = StoredKeys::PriceShoes;
    static inline const std::string& keyFace = StoredKeys::PriceFace;
    static inline const std::string& keyGlass = StoredKeys::PriceGlass;
    static inline const std::string& keyAcc = StoredKeys::PriceAcc;
    static inline const std::string& keyHat = StoredKeys::PriceHat;

    // The table as the game ships it (core/item_assets.cpp).
    static PriceItemShop Authored();

    // The prices the loaders fall back on, by item index.
    static int CodedPriceGun(int id);
    static int CodedPriceShirt(int id);
    static int CodedPriceTrous(int id);
    static int CodedPriceHair(int id);
    static int CodedPriceShoes(int id);
    static int CodedPriceGlass(int id);
    static int CodedPriceFace(int id);
    static int CodedPriceAcc(int id);
    static int CodedPriceHat(int id);

    void SetPriceGun() const;
    void SetPriceShirt() const;
    void SetPriceTrous() const;
    void SetPriceShoes() const;
    void SetPriceHair() const;
    void SetPriceFace() const;
    void SetPriceGlass() const;
    void SetPriceAcc() const;
    void SetPriceHat() const;

    void GetPriceGun();
    void GetPriceShirt();
    void GetPriceTrous();
    void GetPriceShoes();
    void GetPriceHair();
    void GetPriceFace();
    void GetPriceGlass();
    void GetPriceAcc();
    void GetPriceHat();
};
