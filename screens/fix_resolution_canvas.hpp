#pragma once
// Sets how the canvas on its object scales to the screen, by the screen's ratio class, at
// creation and again whenever the screen changes size (a resized window): the screen's aspect as the game compares it ("1.78", see SetAspectRatio::RatioText)
// picks one of six width-or-height match weights for the canvas scaler of the same object; a ratio
// between two classes fits like the narrower of them, one beyond the classes like the nearest
// (narrowest or widest) class. It logs "Screen" and the ratio every time.
//
// The weights keep the 1280 x 720 reference canvas whole on every class the game fits: screens
// narrower than 16:9 match the width (the canvas grows taller), 16:9 and wider ones match the
// height (it grows wider), so no layout made for 16:9 is squeezed.
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"

namespace plat {
class Camera;
}

class FixResolutionCanvas : public plat::Behaviour {
public:
    plat::Ref<plat::Camera> MainCam; // null: the main camera
    std::string screenRatio;         // the ratio last measured
    float WitdhOrHeightFactor43 = 0;
    float WitdhOrHeightFactor32 = 0;
    float WitdhOrHeightFactor1610 = 0;
    float WitdhOrHeightFactor169 = 1;
    float WitdhOrHeightFactor189 = 1;
    float WitdhOrHeightFactor199 = 1;

    void Awake() override;
    // Measures again when the screen's size changed since the last measure.
    void Update() override;

    void setWindowAspectRatio();

private:
    int measuredWidth_ = 0, measuredHeight_ = 0;
    // The weight for a ratio text; null only for a text that is no ratio.
    const float* WeightFor(const std::string& ratioText) const;
};
