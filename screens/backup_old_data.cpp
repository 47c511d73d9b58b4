/*
 * Counts the items an older save marks as owned, credits their coin value once and shows the
 * counts until the claim. OnOpen needs a loaded store: it has one at once or waits for it in
 * CheckWhenLoaded, and either way CheckUser decides whether the form is shown or the hub opens the
 * game. The kCategories and kGuns tables drive the counting, and their label numbers must match
 * the order in which Build fills lstItems.
 */
#include "screens/backup_old_data.hpp"

#include <functional>
#include <string>
#include <utility>

#include "core/config_manager.hpp"
#include "core/game_constaint.hpp"
#include "core/stored_keys.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "screens/game_manager.hpp"
#include "screens/popup_infor.hpp"
#include "screens/road_ui.hpp"
#include "screens/screen_lookup.hpp"

namespace {

// Coins paid for each owned costume key, plain or special; guns carry their own refund in kGuns.
constexpr int kItemRefund = 300;
const char* const kClaimMessage = "Thank you! \n Hope you have good time in game!";

// A costume category of the old save: stem + i for i = first..last, and after each i up to
// specialUpTo also specialStem + i.
struct OldCategory {
    // The address of the stem, read only when CheckUser runs, so the table does not depend on the
    // strings being constructed before it.
    const std::string* stem;
    int first, last;
    const std::string* specialStem; // null: no special items
    int specialUpTo;
    // The counter of the form that this category adds to, applied in CheckUser through this->*.
    int BackupOldData::*count;
    int label; // position in lstItems
};

// The shirt row covers 35 plain keys and specials 1 to 4, so it can count 39 items, worth 39 x 300
// = 11700 coins. The accessories start at 0, which makes 18 keys. The last number of a row is also
// its index in kCategoryNames: 4 is "Shirts".
const OldCategory kCategories[] = {
    {&StoredKeys::OldShirt, 1, 35, &StoredKeys::OldShirtSpecial, 4, &BackupOldData::countShirtOpened, 4},
    {&StoredKeys::OldTrouser, 1, 23, &StoredKeys::OldTrouserSpecial, 4, &BackupOldData::countTrousOpened, 6},
    {&StoredKeys::OldShoes, 1, 29, nullptr, 0, &BackupOldData::countShoesOpened, 5},
    {&StoredKeys::OldHair, 1, 32, &StoredKeys::OldHairSpecial, 4, &BackupOldData::countHairOpened, 2},
    {&StoredKeys::OldFace, 1, 19, &StoredKeys::OldFaceSpecial, 1, &BackupOldData::countFaceOpened, 0},
    {&StoredKeys::OldGlass, 1, 27, nullptr, 0, &BackupOldData::countGlassOpened, 1},
    {&StoredKeys::OldAcc, 0, 17, nullptr, 0, &BackupOldData::countAccOpened, 7},
    {&StoredKeys::OldHat, 1, 26, nullptr, 0, &BackupOldData::countHatOpened, 3},
};

// The old save's guns, by the stored key that marks each one owned, with its refund.
struct OldGun {
    const char* key;
    int refund;
};
// PaintBall raises the gun count when owned but adds no coins.
const OldGun kGuns[] = {
    {"PaintBall", 0},      {"Bu Beam", 1000},      {"M4A1", 1000},         {"Ak-47", 1000},
    {"Minigun", 1200},     {"Sniper Rifle", 1200}, {"Crossbow", 1100},     {"Silverlight", 1000},
    {"CupidBow", 1000},    {"Laser", 1000},        {"Colt", 1000},         {"Uzi", 1000},
    {"Energy Blast", 1100}, {"Dual Shotgun", 1000}, {"Ice Gun", 1000},      {"M60", 1000},
};
// The last of the nine positions, after the costume categories at 0 to 7.
constexpr int kGunLabel = 8;

// The labels' captions, by position in lstItems.
const char* const kCategoryNames[] = {"Faces", "Glasses", "Hair", "Hats", "Shirts", "Shoes", "Trousers", "Accessories", "Guns"};

// A key that was never stored reads as 0, so it counts as not owned; so does a stored value other
// than 1.
bool Owned(const std::string& key) { return plat::PlayerPrefs::GetInt(key, 0) == 1; }

} // namespace

// The form's own reference wins over the global instance. Both may be empty, so callers must check
// for null.
ConfigManager* BackupOldData::Store() const {
    if (ConfigManager* store = configManager.get()) return store;
    return ConfigManager::instance;
}

void BackupOldData::OnOpen() {
    // The waiting_ test keeps a second opening during the wait from starting another coroutine,
    // which would run CheckUser again.
    if (isOpened || waiting_) return;
    ConfigManager* store = Store();
    if (store == nullptr) {
        plat::Log::Error("BackupOldData: no game-state store; nothing is refunded");
        return;
    }
    if (!store->loaded()) {
        waiting_ = StartCoroutine(CheckWhenLoaded());
        return;
    }
    CheckUser(*store);
}

// Outlives the call that started it, so it holds the store by Ref and looks it up again after the
// wait instead of keeping a raw pointer.
plat::Routine BackupOldData::CheckWhenLoaded() {
    ConfigManager* found = Store();
    const plat::Ref<ConfigManager> store = found ? found->ref<ConfigManager>() : plat::Ref<ConfigManager>();
    // A store that disappears also ends the wait; otherwise the coroutine would wait on it for
    // good.
    std::function<bool()> loadedOrGone = [store] { return !store || store->loaded(); };
    co_await plat::WaitUntil(std::move(loadedOrGone));
    // Cleared whether or not the store survived, so that a later OnOpen is not turned away as
    // still waiting.
    waiting_ = {};
    if (ConfigManager* s = store.get()) CheckUser(*s);
}

void BackupOldData::CheckUser(ConfigManager& store) {
    using KDG = GameConstaint::KeyDataGame;
    if (plat::PlayerPrefs::GetInt(KDG::firstOpenApp, 0) == 0) {
        // Set before anything is counted, so a later run skips this whole block and cannot pay the
        // refund again.
        plat::PlayerPrefs::SetInt(KDG::firstOpenApp, 1);
        if (plat::PlayerPrefs::GetInt(StoredKeys::OldFirstGunTime, 0) == 0) {
            store.isNewUser = true;
        } else {
            store.isOldUser = true;
            for (const OldCategory& c : kCategories) {
                int& count = this->*c.count;
                for (int i = c.first; i <= c.last; ++i) {
                    // One index can count twice: hair 2 owned as plain and as special gives 2 and
                    // adds 600 coins, while hair 5 is past specialUpTo and gives 1 at most.
                    const int owned = (Owned(StoredKeys::PatternKey(*c.stem, i)) ? 1 : 0) +
                                      (c.specialStem && i <= c.specialUpTo && Owned(StoredKeys::PatternKey(*c.specialStem, i)) ? 1 : 0);
                    count += owned;
                    coinBack = plat::SaturatingAdd(coinBack, owned * kItemRefund);
                }
                ShowCount(c.label, count);
            }
            for (const OldGun& gun : kGuns) {
                if (!Owned(gun.key)) continue;
                ++countGunOpened;
                coinBack = plat::SaturatingAdd(coinBack, gun.refund);
            }
            ShowCount(kGunLabel, countGunOpened);
            RoadUi::SetText(txtCoin, std::to_string(coinBack));
            // The coins are credited here, before the form is shown; the claim button pays nothing
            // itself.
            store.SetCoin(plat::SaturatingAdd(store.Coin(), coinBack));
            // Only this path shows the form. The base call activates it and sets isOpened, and the
            // return leaves opening the game to the claim.
            FormBase::OnOpen();
            return;
        }
    }
    // Reached on a new installation and on later runs. The base OnOpen has not run here, so
    // isOpened is still false and Close returns without a fade.
    if (GameManager* hub = Screens::Hub(scene())) hub->OpenGame();
    Close();
}

// A position outside lstItems is logged, while an empty entry or one without a text child is
// skipped silently.
void BackupOldData::ShowCount(int label, int count) {
    if (label < 0 || static_cast<size_t>(label) >= lstItems.size()) {
        plat::Log::Error("BackupOldData: no label ", label, " for a category count");
        return;
    }
    plat::GameObject* item = lstItems[static_cast<size_t>(label)].get();
    plat::GameObject* first = item ? item->Child(0) : nullptr;
    plat::Text* text = first ? first->GetComponent<plat::Text>() : nullptr;
    if (text) text->text = std::to_string(count);
}

void BackupOldData::OnClose() { FormBase::OnClose(); }

void BackupOldData::OnClaim() {
    // The form's own popup reference comes first, then one found in the scene.
    PopupInfor* popup = popupInfor ? popupInfor.get() : Screens::Find<PopupInfor>(scene());
    if (popup) {
        // The text and the id are set before Open, so the popup already has them when it opens.
        RoadUi::SetText(popup->txtInfor, kClaimMessage);
        popup->id = 1;
        popup->Open();
    } else {
        plat::Log::Error("BackupOldData: no message popup; the game opens without it");
        if (GameManager* hub = Screens::Hub(scene())) hub->OpenGame();
    }
    Close();
}

// Creates the form and its widgets under the given parent. The claim button is bound to a Ref, not
// to the form's address.
BackupOldData& BackupOldData::Build(plat::Scene& scene, plat::GameObject* parent) {
    using RoadUi::RectSpec;
    plat::GameObject& root = RoadUi::MakeFormObject(scene, *parent, "BackupOldData", {0, 0, 0, 0.7f});
    BackupOldData& form = root.AddComponent<BackupOldData>();
    const plat::Ref<BackupOldData> self = form.ref<BackupOldData>();
    plat::GameObject& panel =
        RoadUi::Picture(scene, &root, "panel", RectSpec::Centered(0, 0, 900, 560), "panel_dialog", {0.16f, 0.2f, 0.3f, 0.96f})
            .gameObject();
    // FormBase slides the entries of lst_ObjAnim in on opening and out on closing, so the panel
    // must be listed here to move.
    form.lst_ObjAnim.push_back(RoadUi::AddSlide(panel, ScreenContent::TimingOf("BackupOldData")).ref<plat::SlideInOut>());
    RoadUi::Label(scene, &panel, "txtTitle", RectSpec::Centered(0, 225, 840, 60), "Welcome back!", 40, {1, 0.85f, 0.3f, 1})
        .bold = true;
    RoadUi::Label(scene, &panel, "txtInfo", RectSpec::Centered(0, 170, 840, 40), "Your items from the earlier version, refunded in coins", 26);
    // Three rows of three: each item's first child is its count, the second its caption.
    int position = 0;
    for (const char* caption : kCategoryNames) {
        // Position 5 (Shoes) is column 2, row 1: x = (2 - 1) * 280 = 280 and y = 90 - 1 * 80 = 10.
        const float x = static_cast<float>(position % 3 - 1) * 280;
        const float y = 90 - static_cast<float>(position / 3) * 80;
        plat::GameObject& item =
            RoadUi::Picture(scene, &panel, "item", RectSpec::Centered(x, y, 260, 64), "frame_item", {0.1f, 0.13f, 0.2f, 1})
                .gameObject();
        // Must be created before txtName, because ShowCount writes to child 0.
        RoadUi::Label(scene, &item, "txtCount", RectSpec::Centered(90, 0, 70, 56), "0", 32, {1, 0.85f, 0.3f, 1});
        RoadUi::Label(scene, &item, "txtName", RectSpec::Centered(-35, 0, 180, 56), caption, 26);
        form.lstItems.push_back(item.ref());
        ++position;
    }
    RoadUi::Label(scene, &panel, "txtCoinCaption", RectSpec::Centered(-90, -150, 220, 56), "Coins:", 32);
    form.txtCoin = RoadUi::Label(scene, &panel, "txtCoin", RectSpec::Centered(60, -150, 220, 56), "0", 36, {1, 0.85f, 0.3f, 1})
                       .ref<plat::Text>();
    RoadUi::ActionButton(scene, &panel, "btnClaim", RectSpec::Centered(0, -225, 260, 76), "Claim", "btn_green",
                         RoadUi::Bind(self, [](BackupOldData& f) { f.OnClaim(); }));
    return form;
}
