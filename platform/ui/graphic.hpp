#pragma once
// Something the renderer draws on a canvas. A graphic with raycastTarget catches pointer input over
// its rectangle (and blocks whatever lies beneath).
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace plat {

class RectTransform;

class Graphic : public Behaviour {
public:
    Color color;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
};

} // namespace plat
