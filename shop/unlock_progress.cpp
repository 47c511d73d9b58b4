/*
 * Turns an item's video counter, price and owned flag into what its row shows. Guns count towards
 * a goal taken from the game data, while costume parts need one video and are judged complete by
 * their price. Show asks VideoUnlocks about the button, so other callers of that rule agree with
 * what is drawn. The store is read and not written here, so a row changes when Show runs again.
 */
#include "shop/unlock_progress.hpp"

#include <algorithm>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shop/item_shop.hpp"

namespace UnlockProgress {
namespace {

void SetProgress(ItemShop& row, const std::string& process, float fill) {
    if (plat::Text* text = row.txtProcess.get()) text->text = process;
    if (plat::Image* bar = row.imgProcess.get()) bar->fillAmount = fill;
}

void SetVideosLeft(ItemShop& row, int left) {
    if (plat::Text* text = row.txtTimesVideo.get()) text->text = std::to_string(left) + " Video";
}

// A negative price is shown as 0.
void SetPrice(ItemShop& row, int price) {
    if (plat::Text* text = row.txt_Price.get()) text->text = std::to_string(std::max(price, 0));
}

} // namespace

// An item without a counter key counts as 0 videos watched.
int Watched(ItemCategory category, int index) {
    const std::optional<std::string> key = ItemCatalogue::VideoCounterKey(category, index);
    return key ? plat::PlayerPrefs::GetInt(*key, 0) : 0;
}

bool VideoUnlocks(ItemCategory category, int index, bool owned, int price, const DataScriptable& data) {
    if (owned || category == ItemCategory::FullCostume) return false;
    if (category == ItemCategory::Gun)
        return ItemCatalogue::VideoUnlockGoal(category, index, data) > 0 && !ItemCatalogue::IsSpecialCostumeGun(index);
    return !ItemCatalogue::IsCostumeOnlyPart(category, index) && !ItemCatalogue::VideoProgressComplete(price);
}

void Show(ItemShop& row, ItemCategory category, int index, bool owned, int price, const DataScriptable& data) {
    if (category == ItemCategory::FullCostume) return;
    // Set before the goal test below, so a gun without a goal still has its button hidden.
    if (plat::Button* video = row.btnVideo.get()) video->gameObject().SetActive(VideoUnlocks(category, index, owned, price, data));
    if (category == ItemCategory::Gun) {
        const int goal = ItemCatalogue::VideoUnlockGoal(category, index, data);
        if (goal <= 0) return;
        const int n = Watched(category, index);
        // With 2 of 5 videos watched this shows "2/5", a fill of 0.4 and "3 Video". The return
        // above keeps the divisor over 0.
        SetProgress(row, std::to_string(n) + "/" + std::to_string(goal), static_cast<float>(n) / static_cast<float>(goal));
        SetPrice(row, price);
        SetVideosLeft(row, goal - n);
        if (owned) SetProgress(row, std::to_string(goal) + "/" + std::to_string(goal), 1);
        return;
    }
    if (owned || ItemCatalogue::VideoProgressComplete(price)) {
        SetProgress(row, "1/1", 1);
        return;
    }
    const int n = Watched(category, index);
    SetProgress(row, std::to_string(n) + "/1", static_cast<float>(n));
    SetPrice(row, price);
    SetVideosLeft(row, 1 - n);
}

} // namespace UnlockProgress
