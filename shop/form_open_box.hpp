#pragma once
// The box opening screen (form id 8): a normal and an epic tab, each opening a box for free while
// boxes of its kind are owned, or selling a single or a tenfold opening (normal boxes for coins,
// epic boxes for gems). An opening hands over to one of the four box objects (OpenBoxControl),
// which draws, grants and shows the rewards; the music is ducked meanwhile.
//
// Rules kept beyond the plain flow (each has a test):
//  - while an opening runs, every box button is refused: the opening panel covers the screen and
//    the operations check it too, so nothing is paid twice and the kept music volume is never
//    the ducked one;
//  - closing the screen ends a running opening (its rewards were granted at its start) and the
//    music gets its kept volume back;
//  - short of coins or gems, the not-enough popup opens and nothing else changes.
#include <array>
#include <vector>

#include "platform/anim/tween.hpp"
#include "platform/core/handle.hpp"
#include "screens/form_base.hpp"
#include "shop/box_content.hpp"

namespace plat {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
} // namespace plat

class ConfigManager;
class OpenBoxControl;

class FormOpenBox : public FormBase {
public:
    int price_NormalBox = BoxContent::kPriceNormalBox, price_X10NormalBox = BoxContent::kPriceX10NormalBox;
    int price_EpicBox = BoxContent::kPriceEpicBox, price_X10EpicBox = BoxContent::kPriceX10EpicBox;
    std::vector<plat::Ref<plat::Image>> lstTabSelect; // 0 normal, 1 epic
    std::array<std::string, 2> lstSprTab{"tab_normal", "tab_selected"};
    std::vector<plat::Ref<plat::GameObject>> lst_ObjBox; // the tab views: 0 normal, 1 epic
    // Per tab: 0 free, 1 single, 2 tenfold; each button's first child is its label.
    std::vector<plat::Ref<plat::Button>> lst_BtnOpenNorBox, lstBtnOpenEpicBox;
    std::vector<plat::Ref<plat::Text>> txtPercent; // six odds labels
    plat::Ref<plat::GameObject> pnOpenBox;
    std::vector<plat::Ref<OpenBoxControl>> lstObjBoxs; // by box opening kind
    float volumeCurrent = 0; // the music volume kept while a box opens

    void OnOpen() override;
    void OnClose() override;

    // Tab buttons: 0 normal, 1 epic (others only click).
    void SelectTabBox(int id);
    // Box buttons: 0 free, 1 single, 2 tenfold (others only click).
    void OpenNormalBox(int id);
    void OpenEpiclBox(int id);
    // Starts an opening of box opening kind `id` (0..3).
    void OpenBoxOne(int id);

    // Some box object is opening.
    bool IsOpening() const;
    // The music back to `volumeCurrent` over `seconds` (at once for 0).
    void RestoreMusic(float seconds);

    static FormOpenBox& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    void ShowTab(int tab);
    void OpenTabBox(int tab, int id);
    void StopOpening();
    plat::Tween musicFade_; // the music's one fade (duck or back)
};
