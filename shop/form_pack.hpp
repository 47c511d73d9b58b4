#pragma once
// The bundle-pack form (form id 12): one of the three packs with its contents, a tab per unbought
// pack, a cosmetic count-down per pack and the pack's buy button, which grants the pack at once
// through the service hub's grant routing (offer 15 + pack number; the game has no payment step).
// It opens over the menu (PACKS), over the coin store (idShow 1), from the picker, and alone
// without tabs as the result screen's pack offer (isOffTab). Its close button is the hub's
// ClosePack, which opens the picker after the fade-out unless the store opened it.
//
// Rules it keeps beyond the plain flow (each has a test):
//  - The count-down ends are read when the form first shows, from "Pack1_Timer".."Pack3_Timer" (packed date text);
//    "0", nothing, or a text that does not parse (logged, cleared) starts that count-down at its
//    full length. While the form is shown each count-down runs, starts over at its full length
//    when it reaches 0, and its end is stored; the ends are stored again at quit. No pack expires.
//  - Closing chooses the pack shown next time from the bought flags (an unbought one where there
//    is one) and hides the tabs of bought packs; the result screen's effects show again.
//  - The form blocks what lies beneath it.
#include <array>
#include <string>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "platform/store/date_time.hpp"
#include "screens/form_base.hpp"

namespace plat {
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
} // namespace plat

class FormPack : public FormBase {
public:
    static constexpr int kPacks = 3;

    int idPack = 0;        // pack number shown
    int idShow = 0;        // 1: opened from the coin store (no picker on closing)
    bool isOffTab = false; // shown alone as the result screen's offer: no tabs

    std::vector<plat::Ref<plat::GameObject>> tabSelect; // per pack: image; child 0 text, child 2 marker
    std::array<std::string, 2> imgStt;                  // tab picture: [0] not selected, [1] selected
    plat::Ref<plat::Text> txt_Title;
    std::vector<plat::Ref<plat::Text>> txtGifts; // "+" and the four values
    plat::Ref<plat::Image> imgItemFinal;
    std::vector<plat::Ref<plat::Image>> lstImgChar; // figure per pack, only the shown pack's visible
    plat::Ref<plat::Image> lstImgTitle;
    std::vector<plat::Ref<plat::Image>> lstImgItems; // every one shows the pack's item sprite
    std::vector<std::string> lstSprItems, lstSprTitle, lstSpriGiftFinal; // per pack
    plat::Ref<plat::RectTransform> transMap;            // the contents, scaled per pack
    std::vector<plat::Ref<plat::RectTransform>> lstItems; // the items that pulse
    // Per pack: buy button, old-price label, count-down label; only the shown pack's are visible.
    std::vector<plat::Ref<plat::GameObject>> lstBtn, lstTxtPriceOld, lssTextTime;
    plat::DateTime timePack1, timePack2, timePack3; // ends of the three count-downs
    plat::Ref<plat::Text> txt_Time_Pack1, txt_Time_Pack2, txt_Time_Pack3;
    // Contents of the pack shown: gems, coins, normal boxes and the fourth gift (the pack grant
    // reads them from here).
    int valuegift1 = 0, valueGift2 = 0, valueGift3 = 0, valueGift4 = 0;

    void Start() override; // reads the count-down ends (the first time the form shows)
    void Update() override;
    void OnApplicationQuit() override;

    void OnOpen() override;
    void OnClose() override;
    // Tab button action: shows pack `id` (0..2; another id is logged and changes nothing).
    void SelectPack(int id);
    // Buy button action: grants offer `id` (15..17) through the service hub.
    void OnClickBuy(int id);

    // The count-down label of `seconds` left: "H:MM:SS", hours unpadded.
    static std::string FormatTime(plat::TimeSpan left);
    // The end of pack `pack`'s count-down (MinValue outside 0..2).
    plat::DateTime& TimePack(int pack);
    // The ends have been read (the form has shown once).
    bool CountDownsLoaded() const { return loaded_; }

    static FormPack& Build(plat::Scene& scene, plat::GameObject* parent);

private:
    void StoreEnds();
    plat::Routine PulseItems();
    plat::RoutineHandle pulse_;
    plat::DateTime outside_; // what TimePack answers outside 0..2
    bool loaded_ = false;    // the ends have been read
};
