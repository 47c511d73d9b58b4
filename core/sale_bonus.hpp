#pragma once
// The sale bonus of the coin and gem packs: while the service hub's sale is on, a pack of n
// pays n + the sale percentage of n, worked out in single precision and truncated toward zero.
// The percentage comes from outside: NaN, infinities and negative values never make a pack pay
// less than n or overflow.
#include "platform/core/convert.hpp"

namespace SaleBonus {

inline int WithBonus(int amount, float percent) {
    const int bonus = plat::SaturatingToInt(percent * static_cast<float>(amount) / 100.0f);
    return bonus > 0 ? plat::SaturatingAdd(amount, bonus) : amount;
}

// `amount` with the bonus while `saleEnable` is not 0.
inline int Apply(int amount, int saleEnable, float percent) {
    return saleEnable != 0 ? WithBonus(amount, percent) : amount;
}

} // namespace SaleBonus
