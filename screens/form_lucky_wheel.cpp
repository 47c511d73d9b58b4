/*
 * Opens and closes the lucky wheel over the menu and pays out its spins. Opening swaps the music
 * and quiets the menu's logo effect and walking boss; closing brings them back. Reward counts the
 * spin, pays the slot and leaves the result in isGiftItem, idGiftItem, idTypeGiftItem and coinAdd,
 * from which WonItemIcon later picks the picture. Item index 0 stands for "nothing to give" in all
 * the draws, and Reward turns it into coins.
 */
#include "screens/form_lucky_wheel.hpp"

#include <vector>

#include "core/achievement_reveal.hpp"
#include "core/config_manager.hpp"
#include "core/data_scriptable.hpp"
#include "core/list_music.hpp"
#include "core/random_by_weight.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "screens/form_free_coin.hpp"
#include "screens/form_menu.hpp"
#include "screens/game_manager.hpp"
#include "screens/mini_game_controller.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"
#include "screens/wheel_content.hpp"
#include "services/cc_interface.hpp"
#include "shop/popup_buy_all.hpp"
#include "platform/store/preference_store.hpp"

namespace {

// Where the wheel puts the boss walking over the menu when it opens.
constexpr plat::Vec2 kBossParked = {RoadContent::kBossStartX, RoadContent::kBossStartY};

// A uniform pick among the indexes first..last whose flag is not 1 (indexes past the list count as
// unowned only when the list holds them, so they never come out); 0 when there is none.
int DrawUnowned(const std::vector<int>& owned, int first, int last) {
    // With flags {0, 1, 0, 1} and the range 1..3, only index 2 is collected, so 2 comes out.
    // Gathering the candidates first gives each the same chance and needs no redraws.
    std::vector<int> open;
    for (int i = first; i <= last && i < static_cast<int>(owned.size()); ++i)
        if (owned[static_cast<size_t>(i)] != 1) open.push_back(i);
    // Must come before the draw, since an empty list has no index to pick. As 0 means "none", a
    // range passed in has to start at 1 or later.
    if (open.empty()) return 0;
    return open[static_cast<size_t>(plat::Random::Range(0, static_cast<int>(open.size())))];
}

} // namespace

// The form's own table wins over the hub's. The result can be null, so callers check it.
DataScriptable* FormLuckyWheel::Items() const {
    if (dataOpened) return dataOpened.get();
    const GameManager* hub = GameManager::instance;
    return hub ? hub->dataItem.get() : nullptr;
}

PopupBuyAll* FormLuckyWheel::BuyAll() const {
    if (PopupBuyAll* popup = popupBuyAll.get()) return popup;
    return Screens::Find<PopupBuyAll>(scene());
}

void FormLuckyWheel::OnOpen() {
    // Read before the count goes up: the first opening sees 0 and plays spinBGM2, the second sees
    // 1 and plays spinBGM.
    const bool evenOpening = countChangeMusic % 2 == 0;
    ++countChangeMusic;
    if (ListMusic* music = ListMusic::Instance())
        if (const ListSound* sounds = ListSound::Instance()) music->PlaySound(evenOpening ? sounds->spinBGM2 : sounds->spinBGM);
    QuietMenu();
    FormBase::OnOpen();
}

void FormLuckyWheel::QuietMenu() {
    FormMenu* menu = Screens::Find<FormMenu>(scene());
    if (!menu) return;
    RoadUi::SetShown(menu->effLogo, false);
    // Cancels the menu's pending walk-ins; otherwise a boss could still set off beneath the wheel
    // after the current one is put away below.
    menu->DisableEnemy();
    if (plat::AudioSource* enemy = menu->audioEnemy.get(); enemy && enemy->isPlaying()) enemy->Stop();
    menu->PutAwayBoss(kBossParked);
}

void FormLuckyWheel::OnClose() {
    // With isGiftItem false, WonItemIcon returns nothing, so the kind left in idTypeGiftItem does
    // no harm.
    idGiftItem = 0;
    isGiftItem = false;
    coinAdd = 0;
    if (ListMusic* music = ListMusic::Instance())
        if (const ListSound* sounds = ListSound::Instance()) music->PlaySound(sounds->audioMusic);
    volumeCurrent = 0;
    if (FormMenu* menu = Screens::Find<FormMenu>(scene())) {
        RoadUi::SetShown(menu->effLogo, true);
        // This schedules a single walk-in after a delay, not the repeating one that QuietMenu
        // cancelled.
        menu->SpawnEnemy();
        if (menu->isOpened) menu->CheckNotify();
    }
    // Puts the form back at the place among its siblings that Build recorded; -1 means none was
    // recorded.
    if (const FormFreeCoin* freeCoin = Screens::Find<FormFreeCoin>(scene()); freeCoin && freeCoin->isOpened && homeSiblingIndex >= 0)
        gameObject().SetSiblingIndex(homeSiblingIndex);
    FormBase::OnClose();
}

// Both tests are needed: isPlaying covers the turning wheel and its popup, the controller covers
// the rest of the round. A missing controller counts as no round.
bool FormLuckyWheel::CanClose() const {
    const MiniGame_Controller* rounds = miniController.get();
    return !isPlaying && !(rounds && rounds->RoundInProgress());
}

void FormLuckyWheel::CloseLuckyWheel() {
    if (!CanClose()) return;
    RoadUi::PlayClick();
    Close();
}

// Only asks for the ad. No spin starts and nothing is counted here.
void FormLuckyWheel::WatchVideoToSpin() {
    RoadUi::PlayClick();
    if (CC_Interface* services = Screens::Services()) services->ShowVideoAd(WheelContent::kVideoRewardId);
}

// A bad kind or missing tables give the same 0 as a fully owned kind, so Reward needs a single
// test for all three.
int FormLuckyWheel::CheckRandomGift1(int kind) {
    DataScriptable* items = Items();
    if (!items || kind < 0 || kind >= static_cast<int>(WheelContent::kCostumeKinds.size())) return 0;
    const WheelContent::ItemRange& range = WheelContent::kCostumeKinds[static_cast<size_t>(kind)];
    return DrawUnowned(ItemCatalogue::OwnedFlags(*items, range.category), range.first, range.last);
}

int FormLuckyWheel::CheckRdGun() {
    DataScriptable* items = Items();
    if (!items) return 0;
    return DrawUnowned(items->id_CheckedGun, WheelContent::kGuns.first, WheelContent::kGuns.last);
}

std::string FormLuckyWheel::WonItemIcon(int slot) const {
    const PopupBuyAll* popup = BuyAll();
    if (!popup || !isGiftItem || slot < 0 || slot >= WheelContent::kSectors) return {};
    // Guns are the default table; a costume slot replaces it below.
    const std::vector<std::string>* table = &popup->lst_SprGun;
    if (WheelContent::kWheel[static_cast<size_t>(slot)].prize == WheelContent::Prize::CostumePiece) {
        // The order must match idTypeGiftItem: kind 2 with item 5 reads lst_SprTrous[5].
        const std::vector<std::string>* kinds[] = {&popup->lst_SprShoes, &popup->lst_SprShirt, &popup->lst_SprTrous, &popup->lst_SprHair};
        if (idTypeGiftItem < 0 || idTypeGiftItem >= 4) return {};
        table = kinds[idTypeGiftItem];
    }
    if (idGiftItem < 0 || idGiftItem >= static_cast<int>(table->size())) return {};
    return (*table)[static_cast<size_t>(idGiftItem)];
}

void FormLuckyWheel::Reward(int id) {
    const plat::PlayerPrefs::Batch batch; // the spin and its prize are saved together
    isGiftItem = false;
    ConfigManager* store = ConfigManager::instance;
    if (!store) return;
    // The saturating add stops at the largest int instead of overflowing.
    store->SetCountSpin(plat::SaturatingAdd(store->CountSpin(), 1));
    store->SetTimesSpinLuckyWheel(plat::SaturatingAdd(store->TimesSpinLuckyWheel(), 1));
    // Runs after the increment and compares for equality, so going from 4 to 5 spins reveals the
    // 5-spin achievement and the sixth spin does not repeat it.
    for (const WheelContent::SpinAchievement& milestone : WheelContent::kSpinAchievements)
        if (store->TimesSpinLuckyWheel() == milestone.spins) RevealAchievement(milestone.achievement, store);
    // An id outside the wheel still counts as a spin but pays nothing.
    if (id < 0 || id >= WheelContent::kSectors) return;
    const WheelContent::Sector& sector = WheelContent::kWheel[static_cast<size_t>(id)];
    DataScriptable* items = Items();
    switch (sector.prize) {
    case WheelContent::Prize::Coins: store->GrantCoins(sector.amount); break;
    case WheelContent::Prize::Gems: store->SetGem(plat::SaturatingAdd(store->Gem(), sector.amount)); break;
    case WheelContent::Prize::CostumePiece: {
        RandomByWeight* weights = rdScripts.get();
        const float w = WheelContent::kCostumeKindWeight;
        // Four equal weights give each kind one chance in four. The kind is drawn before ownership
        // is looked at, so a fully owned kind pays coins even when another kind still has open
        // items.
        const int kind = weights ? weights->RandomFourElement(w, w, w, w) : RandomByWeight::Choose({w, w, w, w});
        const int item = CheckRandomGift1(kind);
        if (item == 0 || !items) {
            store->GrantCoins(sector.amount);
            coinAdd = sector.amount;
            break;
        }
        isGiftItem = true;
        // The flag is written through the returned list into the item tables, so the next draw
        // skips this item. The index is in range because DrawUnowned stays within the same list.
        ItemCatalogue::OwnedFlags(*items, WheelContent::kCostumeKinds[static_cast<size_t>(kind)].category)[static_cast<size_t>(item)] = 1;
        idGiftItem = item;
        idTypeGiftItem = kind;
        items->SetData();
        break;
    }
    case WheelContent::Prize::Gun: {
        const int gun = CheckRdGun();
        // All guns owned, or no item tables: the sector's amount is paid in coins, and coinAdd
        // records it.
        if (gun == 0 || !items) {
            store->GrantCoins(sector.amount);
            coinAdd = sector.amount;
            break;
        }
        isGiftItem = true;
        idGiftItem = gun;
        items->id_CheckedGun[static_cast<size_t>(gun)] = 1;
        items->SetData();
        break;
    }
    }
}
