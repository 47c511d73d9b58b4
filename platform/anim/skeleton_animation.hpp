#pragma once
// A figure in the world: its pose is drawn at the object's transform, figure units scaled to
// world units (100 figure units per world unit by default).
//   auto& figure = enemy.AddComponent<plat::SkeletonAnimation>("stickman");
//   figure.AnimationState().SetAnimation(0, "walk", true);
#include "platform/anim/skeleton_component.hpp"

namespace plat {

class SkeletonAnimation : public SkeletonComponent {
public:
    static constexpr float kWorldScale = 0.01f;

    explicit SkeletonAnimation(std::string figure = {}) : SkeletonComponent(std::move(figure), kWorldScale) {}

    // Draw order among world objects (higher in front).
    int sortingOrder = 0;
};

} // namespace plat
