#pragma once
// The bundle-pack reward popup, opened by the pack grant after it has written the four received
// amounts into `lstTxtItems`. Its rows scale in, the fourth shows the pack's final gift picture,
// and after 1.5 s the equip-now and close buttons show.
//
// "Equip now" dresses the pack's costume (pack 0: hair 15 only; packs 1 and 2: their full
// costume's shirt, trousers, hair and shoes, with face, glasses, hat and accessory off), then
// leaves by the road the pack form was reached on:
//  - over the result screen: as that screen's menu button does (match reset, result screen
//    closed, then the menu);
//  - over the coin store opened during a revive offer: the store and the pack form close and the
//    offer's count-down runs on;
//  - otherwise the pack form and the coin store (if open) close and the menu shows the new
//    costume (dressed again when the menu is already open beneath).
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "screens/popup_base.hpp"

namespace plat {
class Button;
class Image;
class RectTransform;
class Scene;
class Text;
} // namespace plat

class ConfigManager;

class PopupGiftPack : public PopupBase {
public:
    std::vector<plat::Ref<plat::RectTransform>> lstScaleIn; // scale in from 0 at every opening
    std::vector<plat::Ref<plat::Image>> lstImgItems;        // [3] shows the final gift picture
    std::vector<plat::Ref<plat::Text>> lstTxtItems;         // the four received amounts, filled by the grant
    plat::Ref<plat::Button> btnEquip, btnX;
    plat::Ref<ConfigManager> configManager; // null: ConfigManager::instance

    void Open() override;
    void Close() override;
    // Button actions.
    void EquipNow();
    void CloseBtn();

    static PopupGiftPack& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    void Equip(int pack);
    plat::Routine ShowButtonsLater();
};
