// What the item tables hold when the game ships: the owned flags of a new player, the coded
// prices, the videos that unlock each gun and the full-costume prices.
#include "core/item_assets.hpp"

#include <string>

namespace {

std::vector<int> Owned(int count, const std::string& prefix) {
    std::vector<int> list(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) list[static_cast<size_t>(i)] = DataScriptable::DefaultOwned(prefix, i);
    return list;
}

std::vector<int> Prices(int count, int (*coded)(int)) {
    std::vector<int> list(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) list[static_cast<size_t>(i)] = coded(i);
    return list;
}

} // namespace

DataScriptable DataScriptable::Authored() {
    using namespace ItemAssets;
    DataScriptable t;
    t.id_CheckedGun = Owned(kGuns, keyGun);
    t.lst_IdCheckShirt = Owned(kShirts, keyShirt);
    t.lst_IdCheckTrous = Owned(kTrousers, keyTrous);
    t.lst_IdCheckHair = Owned(kHair, keyHair);
    t.lst_IdCheckFace = Owned(kFaces, keyFace);
    t.lst_IdCheckShoes = Owned(kShoes, keyShoes);
    t.lst_IdCheckHat = Owned(kHats, keyHat);
    t.lst_IdCheckGlass = Owned(kGlasses, keyGlass);
    t.lst_IdCheckAcc = Owned(kAccessories, keyAcc);
    t.lst_IdCheckFullCostume = Owned(kFullCostumes, keyFullCostume);
    // Videos by gun id: none for the two starting guns and the two costume guns; dearer guns
    // need more (each video also takes 50 off the price).
    t.lstTimesWatchVideoUnlockGun = {0, 0, 4, 4, 6, 4, 5, 6, 4, 4, 4, 4, 4, 4, 5, 4, 0, 0};
    return t;
}

PriceItemShop PriceItemShop::Authored() {
    using namespace ItemAssets;
    PriceItemShop t;
    t.PricesGun = Prices(kGuns, &CodedPriceGun);
    t.PricesShirt = Prices(kShirts, &CodedPriceShirt);
    t.PricesTrous = Prices(kTrousers, &CodedPriceTrous);
    t.PricesHair = Prices(kHair, &CodedPriceHair);
    t.PricesShoes = Prices(kShoes, &CodedPriceShoes);
    t.PricesFace = Prices(kFaces, &CodedPriceFace);
    t.PricesGlass = Prices(kGlasses, &CodedPriceGlass);
    t.PricesAcc = Prices(kAccessories, &CodedPriceAcc);
    t.PricesHat = Prices(kHats, &CodedPriceHat);
    // No costume, then the two pack costumes and the four special costumes: none is sold.
    t.PriceFullCostumes = {0, 9999, 9999, 9999, 9999, 9999, 9999};
    return t;
}
