#pragma once
// How a row shows the progress of its unlock videos, on the costume shop and the gun screen
// alike. A gun with a video goal shows "n/goal", a fill of n / goal, the videos still needed and
// its price as a number ("goal/goal" and a full fill once owned); a gun without one keeps its
// label. A costume part owned or priced above 8999 shows "1/1" and a full fill; otherwise
// "n/1", its price as a number and the videos still needed.
//
// Only a row that its videos can unlock shows the video button: not an owned item, not a gun
// without a video goal or never sold (16, 17: its videos only lower a price it never has), not a
// costume-only part, not a part priced as not for sale.
#include "shop/item_catalogue.hpp"

class DataScriptable;
class ItemShop;

namespace UnlockProgress {

// The videos watched for an item (its stored counter).
int Watched(ItemCategory category, int index);
void Show(ItemShop& row, ItemCategory category, int index, bool owned, int price, const DataScriptable& data);
// Whether unlock videos can win the item (the video button's rule above).
bool VideoUnlocks(ItemCategory category, int index, bool owned, int price, const DataScriptable& data);

} // namespace UnlockProgress
