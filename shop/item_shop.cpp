#include "shop/item_shop.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"

plat::Image* ItemShop::Icon() const {
    plat::GameObject* first = gameObject().Child(0);
    return first ? first->GetComponent<plat::Image>() : nullptr;
}

void ItemShop::InActiveBtn() {
    if (auto* buy = btnBuy.get()) buy->gameObject().SetActive(false);
    if (auto* video = btnVideo.get()) video->gameObject().SetActive(false);
}
