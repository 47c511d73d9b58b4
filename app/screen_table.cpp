/*
 * Builds the game's screens under one canvas from a constant table whose row order is the drawing
 * order. Each row pairs a name with a builder of one common signature. BuildScreens walks the
 * rows, calls the builders asked for and copies the row's kind and back onto the new screen's
 * form, with a fade-out time looked up by the row's name. That name therefore serves both the
 * caller's filter and the timings, so renaming a row affects both. Row order also matters for
 * building, since one builder looks up a screen made by an earlier row.
 */
#include "app/screen_table.hpp"

#include <algorithm>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "screens/backup_old_data.hpp"
#include "screens/form_coundown_return_game.hpp"
#include "screens/form_daily_reward.hpp"
#include "screens/form_download.hpp"
#include "screens/form_free_coin.hpp"
#include "screens/form_game_over.hpp"
#include "screens/form_game_play.hpp"
#include "screens/form_lucky_wheel.hpp"
#include "screens/form_menu.hpp"
#include "screens/form_mission.hpp"
#include "screens/form_pause.hpp"
#include "screens/form_rate.hpp"
#include "screens/form_save_me.hpp"
#include "screens/form_select_map.hpp"
#include "screens/form_setting.hpp"
#include "screens/form_tutorial.hpp"
#include "screens/popup_gift.hpp"
#include "screens/popup_infor.hpp"
#include "screens/popup_more_gift_day.hpp"
#include "screens/screen_content.hpp"
#include "shop/form_open_box.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_select_gun.hpp"
#include "shop/form_select_pack.hpp"
#include "shop/form_shop.hpp"
#include "shop/form_shop_coin.hpp"
#include "shop/popup_buy_all.hpp"
#include "shop/popup_buy_costume.hpp"
#include "shop/popup_buy_success.hpp"
#include "shop/popup_gift_box.hpp"
#include "shop/popup_gift_pack.hpp"
#include "shop/popup_not_enough.hpp"
#include "shop/popup_show_notify.hpp"
#include "shop/popup_show_special.hpp"

namespace app {

namespace {

// Adapts a screen class to the plain function pointer a ScreenRow holds. T needs a static Build
// that can be called with the scene and a pointer to the canvas, and whose result has
// gameObject(); a screen that needs more set up gets its own function, as the next one does.
template <class T> plat::GameObject& Build(plat::Scene& scene, plat::GameObject& canvas) {
    return T::Build(scene, &canvas).gameObject();
}

// The coin store's own reward popup, beside the hub's.
plat::GameObject& BuildCoinStoreGift(plat::Scene& scene, plat::GameObject& canvas) {
    // The explicit name keeps this object apart from the one the "PopupGift" row builds from the
    // same class.
    PopupGift& gift = PopupGift::Build(scene, &canvas, "PopupGiftShopCoin");
    // Finds the store only if the "FormShopCoin" row has been built already, so that row must stay
    // above this one. When a filtered build leaves the store out, the popup is still made but
    // linked to nothing.
    if (FormShopCoin* store = scene.find<FormShopCoin>()) store->popupGift = gift.ref<PopupGift>();
    return gift.gameObject();
}

// Drawing order is where each screen is built; an opening form moves in front by its kind (the
// lucky wheel, built below the free-coins form, comes in front of it when it opens over it). The
// pack form and the pack picker, which its close opens, lie over the result screen, where the pack
// offer opens. Popups lie over every form, the tutorial over every other form. The rate and
// download prompts and the shop's buy popups are forms that open over a screen as popups do.
constexpr ScreenRow kScreens[] = {
    {"FormGamePlay", Build<FormGamePlay>, ScreenKind::FullScreen},
    {"FormPause", Build<FormPause>, ScreenKind::Overlay},
    {"FormSaveMe", Build<FormSaveMe>, ScreenKind::Overlay},
    {"FormCoundownReturnGame", Build<FormCoundownReturnGame>, ScreenKind::Overlay},
    {"FormMenu", Build<FormMenu>, ScreenKind::FullScreen},
    {"FormLuckyWheel", Build<FormLuckyWheel>, ScreenKind::Overlay},
    {"FormDailyReward", Build<FormDailyReward>, ScreenKind::Overlay, ScreenBack::Beneath},
    {"FormSetting", Build<FormSetting>, ScreenKind::Overlay},
    {"FormFreeCoin", Build<FormFreeCoin>, ScreenKind::FullScreen, ScreenBack::Menu},
    {"FormMission", Build<FormMission>, ScreenKind::FullScreen, ScreenBack::Menu},
    {"FormSelectMap", Build<FormSelectMap>, ScreenKind::FullScreen, ScreenBack::Menu},
    {"FormSelectGun", Build<FormSelectGun>, ScreenKind::FullScreen, ScreenBack::Menu},
    {"FormShop", Build<FormShop>, ScreenKind::FullScreen, ScreenBack::Menu},
    {"FormShopCoin", Build<FormShopCoin>, ScreenKind::FullScreen, ScreenBack::CameFrom},
    {"FormOpenBox", Build<FormOpenBox>, ScreenKind::FullScreen, ScreenBack::Menu},
    {"PopupBuyCostume", Build<PopupBuyCostume>, ScreenKind::Popup},
    {"PopupBuyAll", Build<PopupBuyAll>, ScreenKind::Popup},
    {"FormGameOver", Build<FormGameOver>, ScreenKind::FullScreen},
    {"FormPack", Build<FormPack>, ScreenKind::Overlay},
    {"FormSelectPack", Build<FormSelectPack>, ScreenKind::Overlay, ScreenBack::Beneath},
    {"FormRate", Build<FormRate>, ScreenKind::Popup},
    {"FormDownload", Build<FormDownload>, ScreenKind::Popup},
    {"BackupOldData", Build<BackupOldData>, ScreenKind::Overlay},
    {"FormTutorial", Build<FormTutorial>, ScreenKind::Overlay},
    {"PopupMoreGiftDay", Build<PopupMoreGiftDay>, ScreenKind::Popup},
    {"PopupShowSpecial", Build<PopupShowSpecial>, ScreenKind::Popup},
    {"PopupGiftBox", Build<PopupGiftBox>, ScreenKind::Popup},
    {"PopupGiftPack", Build<PopupGiftPack>, ScreenKind::Popup},
    {"PopupShowNotify", Build<PopupShowNotify>, ScreenKind::Popup},
    {"PopupBuySuccess", Build<PopupBuySuccess>, ScreenKind::Popup},
    {"PopupNotEnough", Build<PopupNotEnough>, ScreenKind::Popup},
    {"PopupGift", Build<PopupGift>, ScreenKind::Popup},
    {"PopupGiftShopCoin", BuildCoinStoreGift, ScreenKind::Popup},
    {"PopupInfor", Build<PopupInfor>, ScreenKind::Popup},
};

// An empty list stands for no filter, so each name passes. With only "FormPause" in the list,
// "FormPause" passes and "FormMenu" does not.
bool Named(std::span<const std::string_view> only, std::string_view name) {
    return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
}

} // namespace

// The span views a table with static storage, so callers may keep it for the life of the program.
std::span<const ScreenRow> ScreenTable() { return kScreens; }

void BuildScreens(plat::Scene& scene, plat::GameObject& canvas, std::span<const std::string_view> only) {
    // Checks the names first, because the loop over the rows would pass over an unknown one
    // without a word. An unknown name does not stop the build; the known ones are still made.
    for (std::string_view name : only)
        if (std::none_of(std::begin(kScreens), std::end(kScreens), [name](const ScreenRow& row) { return row.name == name; }))
            plat::Log::Error("screen table: no screen \"", std::string(name), "\"");
    // Walks the table, not `only`, so the caller's order has no effect: asked for "FormMenu" and
    // then "FormPause", it still builds "FormPause" first, beneath the menu. A name listed twice
    // builds one screen.
    for (const ScreenRow& row : kScreens) {
        if (!Named(only, row.name)) continue;
        plat::GameObject& screen = row.build(scene, canvas);
        // A screen whose object has no FormBase is built all the same, and its row's kind and back
        // then go unused.
        if (auto* form = screen.GetComponent<FormBase>()) {
            // These values are set after the builder returns, so they replace whatever it put in
            // the three fields; change them in the table or the timings, not in a builder.
            form->timeMoveOut = ScreenContent::TimingOf(row.name).timeMoveOut;
            form->kind = row.kind;
            // Rows that give no fourth value hold ScreenBack::None, and that is written here too.
            form->back = row.back;
        }
    }
}

} // namespace app
