#pragma once
// The shipped item tables: how many items each category holds, and what the two tables start
// with in every run before the game opening loads the saved flags and gun prices.
#include "core/data_scriptable.hpp"
#include "core/price_item_shop.hpp"

namespace ItemAssets {

constexpr int kGuns = 18;       // 0..15 sold in the shop, 16 and 17 come with special costumes
constexpr int kShirts = 39;     // 33..38 belong to full costumes
constexpr int kTrousers = 34;   // 28..33 belong to full costumes
constexpr int kShoes = 37;      // 31..36 belong to full costumes
constexpr int kHair = 37;       // 35..36 belong to full costumes
constexpr int kFaces = 20;
constexpr int kAccessories = 18;
constexpr int kGlasses = 32;    // 28..31 belong to special costumes
constexpr int kHats = 27;
constexpr int kFullCostumes = 7;

} // namespace ItemAssets
