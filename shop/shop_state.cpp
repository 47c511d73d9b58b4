/*
 * Copies the shop form's public state into a JSON object without changing it. A scene with no shop
 * form gives an empty object, so a reader must expect the keys to be absent.
 */
#include "shop/shop_state.hpp"

#include "screens/screen_lookup.hpp"
#include "shop/form_shop.hpp"

plat::Json ShopState(const plat::Scene& scene) {
    plat::Json out = plat::Json::object();
    FormShop* shop = Screens::Find<FormShop>(scene);
    if (!shop) return out;
    out["open"] = shop->isOpened;
    out["tab"] = shop->id;
    plat::Json selections = plat::Json::object();
    for (ItemCategory c : ItemCatalogue::Categories()) selections[ItemCatalogue::CategoryName(c)] = shop->Selection(c);
    out["selections"] = selections;
    out["toBuy"] = shop->countItemBuy;
    return out;
}
