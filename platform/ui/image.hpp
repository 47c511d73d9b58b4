#pragma once
// A sprite drawn over the element's rectangle, optionally filled only in part.
#include <string>

#include "platform/ui/graphic.hpp"

namespace plat {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite; // empty: a plain rectangle of `color`
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 from the bottom, 1 from the top;
    // radial: 0 starts at the bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // The fill clamped to [0, 1] (Simple images are always full).
    float EffectiveFill() const;
};

} // namespace plat
