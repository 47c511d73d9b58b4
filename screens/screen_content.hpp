#pragma once
// The screens' content in one place: fade-out and slide timings per form, and the choices the
// screen hub makes.
#include <string_view>

#include "platform/anim/slide_in_out.hpp"
#include "platform/core/math.hpp"

namespace ScreenContent {

// Every form fades in over this long (the scene's `timeMoveIn` is never read).
inline constexpr float kFadeInSeconds = 0.3f;

// How a form leaves: its fade-out time (`timeMoveOut`, which the hub also waits before opening
// the next form; the screen table sets it on each form it builds) and how its decorated
// elements slide (`lst_ObjAnim`, added by each form's builder).
struct FormTiming {
    std::string_view form;
    float timeMoveOut;
    plat::SlideInOut::Direction slideFrom;
    float slideDistance; // canvas units
    float slideTime;     // seconds
};

inline constexpr FormTiming kFormTimings[] = {
    {"FormMenu", 0.3f, plat::SlideInOut::Direction::Down, 260, 0.35f},
    {"FormSelectMap", 0.3f, plat::SlideInOut::Direction::Right, 400, 0.35f},
    {"FormGamePlay", 0.2f, plat::SlideInOut::Direction::Up, 200, 0.3f},
    {"FormPause", 0.2f, plat::SlideInOut::Direction::Up, 300, 0.3f},
    {"FormGameOver", 0.3f, plat::SlideInOut::Direction::Up, 360, 0.4f},
    {"FormSaveMe", 0.3f, plat::SlideInOut::Direction::Up, 300, 0.3f},
    {"FormCoundownReturnGame", 0.2f, plat::SlideInOut::Direction::Up, 200, 0.3f},
    {"FormTutorial", 0.2f, plat::SlideInOut::Direction::Down, 200, 0.3f},
    {"FormRate", 0.3f, plat::SlideInOut::Direction::Up, 300, 0.3f},
    {"FormDownload", 0.3f, plat::SlideInOut::Direction::Up, 300, 0.3f},
    {"FormShop", 0.3f, plat::SlideInOut::Direction::Right, 400, 0.35f},
    {"FormShopCoin", 0.3f, plat::SlideInOut::Direction::Right, 400, 0.35f},
    {"FormFreeCoin", 0.3f, plat::SlideInOut::Direction::Right, 400, 0.35f},
    {"FormMission", 0.3f, plat::SlideInOut::Direction::Right, 400, 0.35f},
    {"FormSelectGun", 0.3f, plat::SlideInOut::Direction::Right, 400, 0.35f},
    {"FormSelectPack", 0.3f, plat::SlideInOut::Direction::Right, 400, 0.35f},
    {"FormPack", 0.3f, plat::SlideInOut::Direction::Up, 300, 0.3f},
    {"FormOpenBox", 0.3f, plat::SlideInOut::Direction::Right, 400, 0.35f},
    {"FormSetting", 0.3f, plat::SlideInOut::Direction::Up, 300, 0.3f},
    {"FormDailyReward", 0.3f, plat::SlideInOut::Direction::Up, 300, 0.3f},
    {"FormLuckyWheel", 0.3f, plat::SlideInOut::Direction::Up, 300, 0.3f},
    {"BackupOldData", 0.3f, plat::SlideInOut::Direction::Up, 300, 0.3f},
    {"PopupBuyCostume", 0.2f, plat::SlideInOut::Direction::Up, 300, 0.3f},
    {"PopupBuyAll", 0.2f, plat::SlideInOut::Direction::Up, 300, 0.3f},
};

// The timing of a form by its class name; a form missing from the table gets the first row's.
constexpr const FormTiming& TimingOf(std::string_view form) {
    for (const FormTiming& t : kFormTimings)
        if (t.form == form) return t;
    return kFormTimings[0];
}

// Popups: the dimmer over what lies beneath, the panel, its OK button and slide.
inline constexpr plat::Color kPopupDimmer{0, 0, 0, 0.55f};
// The opaque backdrop of the full-screen forms that open over the menu (lucky wheel, login reward,
// settings): the menu's buttons do not show through it.
inline constexpr plat::Color kFormBackdrop{0.08f, 0.1f, 0.17f, 1};
inline constexpr plat::Color kPopupPanel{0.16f, 0.2f, 0.3f, 1};
inline constexpr float kPopupOkWidth = 220, kPopupOkHeight = 72;
inline constexpr float kPopupSlideDistance = 300, kPopupSlideTime = 0.25f;

// The shared reward popup: the burst figure, the flying amount, and the message popup's size.
inline constexpr std::string_view kGiftBurstFigure = "coin_burst";
inline constexpr float kGiftTextFlySeconds = 0.8f;
inline constexpr plat::Vec2 kGiftPanelSize{520, 420};
inline constexpr plat::Vec2 kInforPanelSize{640, 360};

// The loading cover over everything at start-up.
inline constexpr plat::Color kLoadingCover{0.07f, 0.08f, 0.12f, 1};
inline constexpr std::string_view kLoadingText = "LOADING...";
inline constexpr int kLoadingCanvasOrder = 100;


} // namespace ScreenContent
