#pragma once
// A figure inside a UI canvas: drawn at its RectTransform's pivot, one figure unit per canvas
// unit times the element's canvas scale. It catches no pointer input (taps on a figure go to a
// collider or a button placed with it).
#include "platform/anim/skeleton_component.hpp"

namespace plat {

class RectTransform;

class SkeletonGraphic : public SkeletonComponent {
public:
    explicit SkeletonGraphic(std::string figure = {}) : SkeletonComponent(std::move(figure), 1) {}

    // The element that places the figure; null when the object has none.
    RectTransform* rectTransform() const;
};

} // namespace plat
