/*
 * Measures the camera once and files the screen under a ratio class. Awake claims the shared
 * `current` slot, publishes the view size in statics and classifies the aspect by its two-decimal
 * text; OnDestroy clears those statics.
 */
#include "match/screen_ratio.hpp"

#include <cstdio>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/camera.hpp"

namespace {

struct RatioClass {
    const char* text;
    int index;
    const char* logLine; // null: none
};

// Texts must match exactly: 1280 by 720 gives "1.78" and class 4, while "2.17" is not listed and
// falls back to 4 as well.
constexpr RatioClass kClasses[] = {
    {"1.33", 1, "4:3"}, {"1.50", 2, "3:2"}, {"1.60", 3, "16:10"}, {"1.78", 4, "16:9"},
    {"2.00", 5, nullptr}, {"2.05", 5, nullptr}, {"2.11", 5, nullptr},
};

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
    return 4;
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
