/*
 * Turns the screen's aspect into a ratio text and looks that text up to get the canvas scaler's
 * match weight. Awake measures once; Update compares the current size with the one stored by the
 * last measure and measures again only when they differ.
 */
#include "screens/fix_resolution_canvas.hpp"

#include "match/screen_ratio.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/screen.hpp"

void FixResolutionCanvas::Awake() { setWindowAspectRatio(); }

void FixResolutionCanvas::Update() {
    if (plat::Screen::width() != measuredWidth_ || plat::Screen::height() != measuredHeight_) setWindowAspectRatio();
}

const float* FixResolutionCanvas::WeightFor(const std::string& ratioText) const {
    // The texts are compared whole, so each must equal RatioText's output to the last digit. The
    // rows point at the component's own fields, so the returned pointer outlives this local table.
    const struct {
        const char* text;
        const float* weight;
    } table[] = {
        {"1.33", &WitdhOrHeightFactor43},  {"1.50", &WitdhOrHeightFactor32},  {"1.60", &WitdhOrHeightFactor1610},
        {"1.78", &WitdhOrHeightFactor169}, {"2.00", &WitdhOrHeightFactor189}, {"2.05", &WitdhOrHeightFactor199},
        {"2.11", &WitdhOrHeightFactor199}, {"2.17", &WitdhOrHeightFactor199},
    };
    for (const auto& row : table)
        if (ratioText == row.text) return row.weight;
    return nullptr;
}

void FixResolutionCanvas::setWindowAspectRatio() {
    const plat::Camera* camera = MainCam ? MainCam.get() : plat::Camera::main();
    const float aspect = camera ? camera->aspect()
                                : static_cast<float>(plat::Screen::width()) / static_cast<float>(plat::Screen::height());
    // Stored even when no weight matches or there is no scaler; otherwise Update would measure and
    // log on every frame.
    measuredWidth_ = plat::Screen::width();
    measuredHeight_ = plat::Screen::height();
    screenRatio = SetAspectRatio::RatioText(aspect);
    if (const float* weight = WeightFor(screenRatio))
        if (auto* scaler = GetComponent<plat::CanvasScaler>()) scaler->matchWidthOrHeight = *weight;
    plat::Log::Info("Screen", screenRatio);
}
