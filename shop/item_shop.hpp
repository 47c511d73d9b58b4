#pragma once
// One row of a shop list (the costume shop, the gun screen): which item it offers and the
// controls that buy it or unlock it by videos. Every value is set by the scene that builds the
// row; the row's first child holds its icon image.
#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"

namespace plat {
class Button;
class Image;
class Text;
} // namespace plat

class ItemShop : public plat::Behaviour {
public:
    int id = 0;     // item index of the row
    int idItem = 0; // item kind (ItemCatalogue::ItemKind)
    plat::Ref<plat::Image> img_FrmItem;    // row frame (not used by the code)
    plat::Ref<plat::Button> btnBuy;        // bound to the screen's buy-one operation with this row
    plat::Ref<plat::Text> txt_Price;       // the buy operations read the price back from it
    plat::Ref<plat::Text> txtProcess;      // videos watched "/" videos needed
    plat::Ref<plat::Image> imgProcess;     // video progress fill 0..1
    plat::Ref<plat::Button> btnVideo;      // unlock-video button; may be absent
    plat::Ref<plat::Text> txtTimesVideo;   // videos still needed + " Video"
    bool isBuybyGem = false;      // a single buy pays gems instead of coins
    bool isNew = false;           // not used by the code
    bool isNotBuy = false;        // not sold for currency (packs, boxes or missions give it)
    bool isOpenInMission = false; // won through special missions

    // The icon image of the row (its first child's image), or null.
    plat::Image* Icon() const;
    // The price the row's label shows, read back leniently (a word reads as 0); never below 0,
    // so a purchase never pays the player.
    int ShownPrice() const;
    // Marks the row as owned: hides the buy button and, when there is one, the video button.
    void InActiveBtn();
};
