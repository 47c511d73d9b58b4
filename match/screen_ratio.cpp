#include "match/screen_ratio.hpp"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/camera.hpp"

namespace {

struct RatioClass {
    const char* text;
    float ratio;
    int index;
    const char* logLine; // null: none
};

constexpr RatioClass kClasses[] = {
    {"1.33", 1.33f, 1, "4:3"},    {"1.50", 1.50f, 2, "3:2"},    {"1.60", 1.60f, 3, "16:10"}, {"1.78", 1.78f, 4, "16:9"},
    {"2.00", 2.00f, 5, nullptr}, {"2.05", 2.05f, 5, nullptr}, {"2.11", 2.11f, 5, nullptr},
};
constexpr float kSixteenToNine = 1.78f;

} // namespace

void SetAspectRatio::Awake() {
    if (current && current != this) {
        scene().Destroy(gameObject());
        return;
    }
    current = this;
    if (plat::Camera* camera = Measured()) {
        // orthographicSize is half the view's height: a size of 5 at aspect 1.5 gives 10 by 15.
        CAMERA_HEIGHT = 2 * camera->orthographicSize;
        CAMERA_WIDTH = CAMERA_HEIGHT * camera->aspect();
    }
    setWindowAspectRatio();
}

plat::Camera* SetAspectRatio::Measured() const { return cam ? cam.get() : plat::Camera::main(); }

void SetAspectRatio::OnDestroy() {
    // A duplicate that Awake destroyed also ends here; the check keeps it from wiping the live
    // instance's values.
    if (current != this) return;
    current = nullptr;
    CAMERA_WIDTH = 0;
    CAMERA_HEIGHT = 0;
}

std::string SetAspectRatio::RatioText(float aspect) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(aspect));
    return std::string(text).substr(0, 4);
}

int SetAspectRatio::ClassOf(const std::string& ratioText) {
    for (const auto& c : kClasses)
        if (ratioText == c.text) return c.index;
    // A screen narrower than 16:9 that is no class of its own is placed like the class just
    // narrower than it (the narrowest for one narrower than all): the 16:9 positions would leave
    // its narrower view. Every other ratio keeps the 16:9 placement, which its view holds.
    float ratio = 0;
    const char* end = ratioText.data() + ratioText.size();
    if (std::from_chars(ratioText.data(), end, ratio).ec != std::errc{} || !(ratio > 0) || ratio >= kSixteenToNine) return 4;
    int index = kClasses[0].index;
    for (const auto& c : kClasses)
        if (c.ratio <= ratio) index = c.index;
    return index;
}

int SetAspectRatio::setWindowAspectRatio() {
    const plat::Camera* camera = Measured();
    screenRatio = RatioText(camera ? camera->aspect() : 16.f / 9.f);
    plat::Log::Info(screenRatio);
    indexScreen = ClassOf(screenRatio);
    for (const auto& c : kClasses)
        if (screenRatio == c.text && c.logLine) plat::Log::Info(c.logLine);
    return indexScreen;
}
