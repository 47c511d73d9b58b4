#pragma once
// A sprite drawn in the world at its object's position (backgrounds, splashes, marks), at the
// sprite's size in world units times the transform's scale.
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace plat {

class SpriteRenderer : public Behaviour {
public:
    std::string sprite;
    Color color;
    bool flipX = false, flipY = false;
    int sortingOrder = 0; // higher draws on top; ties in scene order
};

} // namespace plat
