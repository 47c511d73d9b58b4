/*
 * Finds the icon, buttons and price of one shop row through its object and references, skipping
 * controls that are missing.
 */
#include "shop/item_shop.hpp"

#include <algorithm>

#include "core/utils.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

plat::Image* ItemShop::Icon() const {
    plat::GameObject* first = gameObject().Child(0);
    return first ? first->GetComponent<plat::Image>() : nullptr;
}

void ItemShop::InActiveBtn() {
    if (auto* buy = btnBuy.get()) buy->gameObject().SetActive(false);
    if (auto* video = btnVideo.get()) video->gameObject().SetActive(false);
}

int ItemShop::ShownPrice() const {
    const plat::Text* label = txt_Price.get();
    // A row without a price label counts as costing 0.
    return std::max(0, label ? Core::Util::Utils::GetInt(label->text) : 0);
}
