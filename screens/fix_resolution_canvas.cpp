/*
 * Sets the canvas scaler's width-or-height match from the screen's aspect ratio. Awake measures
 * once, and Update measures again when the size differs from the one last recorded. Each
 * measurement turns the aspect into a text, which WeightFor maps to one of the weight fields.
 */
#include "screens/fix_resolution_canvas.hpp"

#include <charconv>
#include <system_error>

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
    // In order of width: a ratio between two rows takes the narrower row's weight (it keeps the
    // reference canvas whole, as that row does), one narrower than every row the first.
    const struct {
        const char* text;
        float ratio;
        const float* weight;
    } table[] = {
        {"1.33", 1.33f, &WitdhOrHeightFactor43},  {"1.50", 1.50f, &WitdhOrHeightFactor32},  {"1.60", 1.60f, &WitdhOrHeightFactor1610},
        {"1.78", 1.78f, &WitdhOrHeightFactor169}, {"2.00", 2.00f, &WitdhOrHeightFactor189}, {"2.05", 2.05f, &WitdhOrHeightFactor199},
        {"2.11", 2.11f, &WitdhOrHeightFactor199}, {"2.17", 2.17f, &WitdhOrHeightFactor199},
    };
    // An exact text match comes first, so the listed classes do not rest on comparing parsed
    // floats.
    for (const auto& row : table)
        if (ratioText == row.text) return row.weight;
    float ratio = 0;
    const char* end = ratioText.data() + ratioText.size();
    // Written as !(ratio > 0) so that a parsed NaN is rejected along with zero and negatives.
    if (std::from_chars(ratioText.data(), end, ratio).ec != std::errc{} || !(ratio > 0)) return nullptr;
    // Relies on the rows rising by ratio. "1.70" passes 1.60 but not 1.78, so it takes the 1.60
    // row's weight; "1.25" passes none and keeps the first row's.
    const float* weight = table[0].weight;
    for (const auto& row : table)
        if (row.ratio <= ratio) weight = row.weight;
    return weight;
}

void FixResolutionCanvas::setWindowAspectRatio() {
    const plat::Camera* camera = MainCam ? MainCam.get() : plat::Camera::main();
    const float aspect = camera ? camera->aspect()
                                : static_cast<float>(plat::Screen::width()) / static_cast<float>(plat::Screen::height());
    // Recorded even when no weight is found, so Update does not measure again every frame.
    measuredWidth_ = plat::Screen::width();
    measuredHeight_ = plat::Screen::height();
    screenRatio = SetAspectRatio::RatioText(aspect);
    if (const float* weight = WeightFor(screenRatio))
        if (auto* scaler = GetComponent<plat::CanvasScaler>()) scaler->matchWidthOrHeight = *weight;
    plat::Log::Info("Screen", screenRatio);
}
