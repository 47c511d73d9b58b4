#pragma once
// The unlock-video notice: in its progress look a title ("half the goal", "one more video"); in
// its success look the item's icon and name with the success caption. The notices set the title,
// name and icon and `isCheckSuccess` before opening; Close returns to the progress look.
#include <array>
#include <string>

#include "platform/core/handle.hpp"
#include "screens/popup_base.hpp"
#include "shop/shop_content.hpp"

namespace plat {
class Button;
class Image;
class Text;
} // namespace plat

class PopupShowNotify : public PopupBase {
public:
    bool isCheckSuccess = false; // the next opening uses the success look
    plat::Ref<plat::GameObject> objPopup; // progress panel holding txtTitle
    plat::Ref<plat::Text> txtTitle;
    plat::Ref<plat::Image> imgAvt;
    plat::Ref<plat::Button> btnX;
    plat::Ref<plat::Text> txtName;
    plat::Ref<plat::GameObject> objAvt;
    plat::Ref<plat::GameObject> txtT;
    std::array<std::string, 18> lstNameGun = ShopContent::kGunNames;

    void Open() override;
    void Close() override;

    static PopupShowNotify& Build(plat::Scene& scene, plat::GameObject* parent);
};
