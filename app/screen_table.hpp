#pragma once
// The table of the game's screens: every form and popup, in drawing order (a later row is drawn
// over an earlier one), each with the builder that makes it under the canvas. The game scene
// builds every row; a scene built for a test builds the rows it names, from the same table.
// Building a row also gives its form the fade-out time of the timings table, its kind (full-screen
// form, overlay over the screen beneath, popup) and where its BACK leads; the forms open and
// close by them, so the screen just opened is always the one in front.
#include <span>
#include <string_view>

#include "screens/form_base.hpp"

namespace plat {
class GameObject;
class Scene;
} // namespace plat

namespace app {

struct ScreenRow {
    std::string_view name; // the screen's object name under the canvas
    plat::GameObject& (*build)(plat::Scene& scene, plat::GameObject& canvas);
    ScreenKind kind = ScreenKind::Popup;
    ScreenBack back = ScreenBack::None;
};

std::span<const ScreenRow> ScreenTable();

// Builds the rows named in `only`, in table order; every row when `only` is empty. A name
// that no row has is logged as an error.
void BuildScreens(plat::Scene& scene, plat::GameObject& canvas, std::span<const std::string_view> only = {});

// The screens the match opens and reads, for scenes that hold the match without the rest.
inline constexpr std::string_view kMatchScreens[] = {
    "FormGamePlay", "FormPause",       "FormSaveMe",  "FormMenu",        "FormSelectMap",   "FormSelectGun",
    "FormShop",     "PopupBuyCostume", "PopupBuyAll", "FormGameOver",    "FormRate",        "FormDownload",
    "FormTutorial", "PopupShowNotify", "PopupBuySuccess",
};

} // namespace app
