/*
 * Derives what a shop row offers from its category and item index, and makes the names that the
 * unlock notices show. FlagsOf combines the shipped price list with the catalogue's rules and the
 * search through the special costumes.
 */
#include "shop/shop_content.hpp"

#include <cctype>

#include "core/price_item_shop.hpp"

namespace ShopContent {
namespace {

// True for a full costume numbered 3 or higher and for its listed parts. A part that the costume
// lacks is an empty optional, which equals no index.
bool IsSpecialCostumeItem(ItemCategory category, int index) {
    for (int costume = 3; costume < ItemCatalogue::kFullCostumes; ++costume) {
        const ItemCatalogue::FullCostume* table = ItemCatalogue::FullCostumeAt(costume);
        if (!table) continue;
        auto is = [&](const std::optional<int>& part, ItemCategory of) { return category == of && part == index; };
        if ((category == ItemCategory::FullCostume && index == costume) || is(table->shirt, ItemCategory::Shirt) ||
            is(table->trousers, ItemCategory::Trousers) || is(table->shoes, ItemCategory::Shoes) ||
            is(table->glasses, ItemCategory::Glass) || is(table->gun, ItemCategory::Gun))
            return true;
    }
    return false;
}

} // namespace

RowFlags FlagsOf(ItemCategory category, int index) {
    static PriceItemShop shipped = PriceItemShop::Authored(); // read only
    const auto& list = ItemCatalogue::Prices(shipped, category);
    // An index outside the list reads as price 0, so the list is never read past its end.
    const int price = index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
    RowFlags flags;
    // The gun test checks the category as well, because other categories use the same numbers:
    // shirt 16 is not gun 16.
    flags.isNotBuy = category == ItemCategory::FullCostume || ItemCatalogue::IsNotForSale(price) ||
                     ItemCatalogue::IsCostumeOnlyPart(category, index) ||
                     (category == ItemCategory::Gun && ItemCatalogue::IsSpecialCostumeGun(index));
    flags.isOpenInMission = IsSpecialCostumeItem(category, index);
    flags.isBuybyGem = ItemCatalogue::CartPaysGems(category, index);
    return flags;
}

// Gun 17 gives "HAMMER"; 18 or -1 gives an empty name.
std::string GunName(int gun) {
    return gun >= 0 && static_cast<size_t>(gun) < kGunNames.size() ? kGunNames[static_cast<size_t>(gun)] : std::string();
}

std::string CostumePartName(ItemCategory category, int index) {
    std::string name = ItemCatalogue::CategoryName(category);
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return name + " " + std::to_string(index);
}

} // namespace ShopContent
