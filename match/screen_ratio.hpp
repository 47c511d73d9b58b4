#pragma once
// Sorts the screen into a ratio class once, at creation, and publishes the camera view's size in
// world units. The spawners, the menu and the coin store move elements that the scene lays out
// for 16:9 by this class:
//   "1.33" -> 1 (4:3), "1.50" -> 2 (3:2), "1.60" -> 3 (16:10), "1.78" -> 4 (16:9),
//   "2.00", "2.05", "2.11" -> 5; a ratio narrower than 16:9 between these -> the class just
//   narrower than it, one narrower than 4:3 -> 1; anything else -> 4.
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"

namespace plat {
class Camera;
}

class SetAspectRatio : public plat::Behaviour {
public:
    static inline float CAMERA_WIDTH = 0;
    static inline float CAMERA_HEIGHT = 0;
    static inline SetAspectRatio* current = nullptr;

    plat::Ref<plat::Camera> cam; // the orthographic camera measured (scene value)
    int indexScreen = 4;
    std::string screenRatio;

    void Awake() override;
    void OnDestroy() override;

    // Classifies the camera's aspect ratio and returns the class.
    int setWindowAspectRatio();

    // The ratio as the game compares it: two decimals, cut to four characters ("1.78").
    static std::string RatioText(float aspect);
    static int ClassOf(const std::string& ratioText);

private:
    plat::Camera* Measured() const; // `cam`, or the main camera when the scene set none
};
