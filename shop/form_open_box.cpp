/*
 * Runs the loot box screen: it shows a tab's prices, odds and owned boxes, takes payment for a
 * press and starts the opening. A press goes through OpenTabBox, which charges an owned box, coins
 * or gems, and then OpenBoxOne, which raises the counters, ducks the music and switches on one of
 * four box objects. That object being active is what marks an opening as running and blocks
 * further presses. OpenBoxOne and RestoreMusic share the music fade and the kept volume, so the
 * level is saved before ducking and used on the way back.
 */
#include "shop/form_open_box.hpp"

#include <string>

#include "core/achievement_reveal.hpp"
#include "core/config_manager.hpp"
#include "core/list_sound.hpp"
#include "platform/anim/tween_audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/game_manager.hpp"
#include "screens/road_ui.hpp"
#include "services/cc_interface.hpp"
#include "shop/open_box_control.hpp"
#include "shop/popup_gift_box.hpp"
#include "shop/popup_not_enough.hpp"
#include "platform/store/preference_store.hpp"

namespace {

using namespace BoxContent;
// Tab numbers are also positions in lstTabSelect and lst_ObjBox.
constexpr int kTabNormal = 0, kTabEpic = 1;
// Button ids are also positions in each tab's button list, so the order of those lists matters.
constexpr int kFree = 0, kSingle = 1, kTenfold = 2;

ConfigManager* Store() { return ConfigManager::instance; }

plat::AudioSource* Music() {
    const GameManager* hub = GameManager::instance;
    return hub ? hub->audioMusic.get() : nullptr;
}

void SetLabel(const plat::Ref<plat::Button>& button, const std::string& text) {
    if (plat::Button* b = button.get())
        if (plat::Text* label = b->gameObject().GetComponentInChildren<plat::Text>(true)) label->text = text;
}

// A negative index is refused before the cast, which would turn it into a huge size. The pointer
// refers into the caller's vector and lasts only while that vector is unchanged.
const plat::Ref<plat::Button>* ButtonAt(const std::vector<plat::Ref<plat::Button>>& buttons, int i) {
    return i >= 0 && static_cast<size_t>(i) < buttons.size() ? &buttons[static_cast<size_t>(i)] : nullptr;
}

} // namespace

void FormOpenBox::OnOpen() {
    // Calls ShowTab rather than SelectTabBox, so that opening the screen does not play the tab
    // click.
    ShowTab(kTabNormal);
    FormBase::OnOpen();
}

void FormOpenBox::OnClose() {
    for (const auto& view : lst_ObjBox) RoadUi::SetShown(view, false);
    StopOpening();
    FormBase::OnClose();
}

void FormOpenBox::StopOpening() {
    PopupGiftBox* popup = nullptr;
    for (const auto& box : lstObjBoxs)
        if (OpenBoxControl* control = box.get()) {
            // The popup is reached through the first box object that has one, and closed only
            // after the boxes are off.
            if (!popup) popup = control->popupGiftBox.get();
            control->gameObject().SetActive(false); // its rewards are granted; the music goes back
        }
    if (popup && popup->isOpened) popup->Close();
    RoadUi::SetShown(pnOpenBox, false);
}

// An active box object counts even when opening() is false, so StopOpening has to switch the
// objects off for presses to be accepted again.
bool FormOpenBox::IsOpening() const {
    for (const auto& box : lstObjBoxs)
        if (const OpenBoxControl* control = box.get(); control && (control->opening() || control->gameObject().activeSelf())) return true;
    return false;
}

void FormOpenBox::SelectTabBox(int id) {
    RoadUi::PlayClick();
    if (id == kTabNormal || id == kTabEpic) ShowTab(id);
}

void FormOpenBox::ShowTab(int tab) {
    // lstSprTab holds the unselected sprite at 0 and the selected one at 1.
    for (size_t i = 0; i < lstTabSelect.size(); ++i)
        if (plat::Image* image = lstTabSelect[i].get()) image->sprite = lstSprTab[static_cast<int>(i) == tab ? 1 : 0];
    for (size_t i = 0; i < lst_ObjBox.size(); ++i) RoadUi::SetShown(lst_ObjBox[i], static_cast<int>(i) == tab);
    const bool epic = tab == kTabEpic;
    const auto& buttons = epic ? lstBtnOpenEpicBox : lst_BtnOpenNorBox;
    if (auto* single = ButtonAt(buttons, kSingle)) SetLabel(*single, std::to_string(epic ? price_EpicBox : price_NormalBox));
    if (auto* ten = ButtonAt(buttons, kTenfold)) SetLabel(*ten, std::to_string(epic ? price_X10EpicBox : price_X10NormalBox));
    const auto& odds = epic ? kOddsEpic : kOddsNormal;
    for (size_t i = 0; i < txtPercent.size() && i < odds.size(); ++i) RoadUi::SetText(txtPercent[i], odds[i]);
    const ConfigManager* store = Store();
    // Without a store the count is 0, which leaves the paid button showing.
    const int owned = store ? (epic ? store->CountBoxEpic() : store->CountBoxNormal()) : 0;
    auto* free = ButtonAt(buttons, kFree);
    auto* single = ButtonAt(buttons, kSingle);
    // The free and single buttons exclude each other: with 3 boxes owned the free one reads "OPEN
    // 1/3" and the single one is hidden. The tenfold button is not affected.
    if (free) RoadUi::SetObjectShown(*free, owned > 0);
    if (single) RoadUi::SetObjectShown(*single, owned <= 0);
    if (free && owned > 0) SetLabel(*free, kFreeLabel + std::to_string(owned));
}

void FormOpenBox::OpenNormalBox(int id) { OpenTabBox(kTabNormal, id); }
void FormOpenBox::OpenEpiclBox(int id) { OpenTabBox(kTabEpic, id); }

void FormOpenBox::OpenTabBox(int tab, int id) {
    const plat::PlayerPrefs::Batch batch; // the box or its price goes with its rewards, together
    // OpenBoxOne refuses a second opening too, but only after payment, so the check has to come
    // first here.
    if (IsOpening()) {
        plat::Log::Info("box: an opening is running; the press is refused");
        return;
    }
    RoadUi::PlayClick();
    ConfigManager* store = Store();
    if (!store) return;
    const bool epic = tab == kTabEpic;
    if (id == kFree) {
        if (epic) store->SetCountBoxEpic(store->CountBoxEpic() - 1);
        else store->SetCountBoxNormal(store->CountBoxNormal() - 1);
        // Redraws the tab after the count has dropped: from 3 owned the label becomes "OPEN 1/2",
        // and from 1 the paid button returns.
        SelectTabBox(tab);
        OpenBoxOne(epic ? kEpicOnce : kNormalOnce);
        return;
    }
    // Other ids must stop here, because the price choice below treats whatever is not single as
    // tenfold.
    if (id != kSingle && id != kTenfold) return;
    const int price = epic ? (id == kSingle ? price_EpicBox : price_X10EpicBox) : (id == kSingle ? price_NormalBox : price_X10NormalBox);
    const int balance = epic ? store->Gem() : store->Coin();
    // A balance equal to the price is enough and leaves 0.
    if (balance < price) {
        plat::Log::Info("box: not enough ", epic ? "gems" : "coins", " for ", price);
        PopupNotEnough::Show(scene(), epic ? 1 : 0);
        return;
    }
    if (epic) store->SetGem(store->Gem() - price);
    else store->SetCoin(store->Coin() - price);
    OpenBoxOne(epic ? (id == kSingle ? kEpicOnce : kEpicTen) : (id == kSingle ? kNormalOnce : kNormalTen));
}

// The id picks the box object, the event name and the number of boxes counted, so lstObjBoxs must
// follow the order of the opening kinds.
void FormOpenBox::OpenBoxOne(int id) {
    // A box object switched on while the screen is hidden would never run nor end.
    if (id < 0 || id >= kOpeningKinds || static_cast<size_t>(id) >= lstObjBoxs.size() || IsOpening() ||
        !gameObject().activeInHierarchy())
        return;
    RoadUi::SetShown(pnOpenBox, true);
    if (ConfigManager* store = Store()) {
        const bool epic = id >= kEpicOnce;
        const int opened = kBoxesPerOpening[static_cast<size_t>(id)];
        if (epic) store->SetTimesOpenEpicBox(store->TimesOpenEpicBox() + opened);
        else store->SetTimesOpenNormalBox(store->TimesOpenNormalBox() + opened);
        if (CC_Interface* services = CC_Interface::Current) services->LogEventCustom(kOpenEvents[static_cast<size_t>(id)]);
        // Runs after the counter is raised and tests "at least", since a tenfold opening can jump
        // over thresholds: from 4 to 14 it reaches both 5 and 10. Thresholds already passed match
        // again at each later opening.
        for (const OpenedAchievement& a : kOpenedAchievements)
            if ((a.epic ? store->TimesOpenEpicBox() : store->TimesOpenNormalBox()) >= a.atLeast) RevealAchievement(a.achievement, store);
    }
    RoadUi::PlayClick();
    if (plat::AudioSource* music = Music()) {
        // While the music still fades back from the last opening its volume is half-way: the
        // level to come back to stays the one kept then.
        if (!musicFade_.IsActive()) volumeCurrent = music->volume();
        // Killed only after IsActive was read above, and before the new fade starts, so that two
        // fades never drive the volume together.
        musicFade_.Kill();
        musicFade_ = plat::DOFade(*music, kDuckVolume, kDuckSeconds);
    }
    if (OpenBoxControl* box = lstObjBoxs[static_cast<size_t>(id)].get()) box->gameObject().SetActive(true);
    if (ListSound* sounds = ListSound::Instance()) sounds->PlaySound(sounds->openBox);
}

// Returns the music to the level OpenBoxOne kept. If that was 0.8 and a new opening interrupts the
// return at 0.4, 0.8 remains the target.
void FormOpenBox::RestoreMusic(float seconds) {
    plat::AudioSource* music = Music();
    if (!music) return;
    // Needed for the immediate case as well: a duck still running would pull the volume down again
    // after it was set.
    musicFade_.Kill();
    if (seconds <= 0) music->SetVolume(volumeCurrent);
    else musicFade_ = plat::DOFade(*music, volumeCurrent, seconds);
}
