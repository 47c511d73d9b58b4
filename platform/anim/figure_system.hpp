#pragma once
// The per-scene runner of figures and sprite animators (scene.Extension<FigureSystem>()).
//
// In Phase::Animate of every frame it advances each figure and animator whose object is active
// in the hierarchy and whose component is enabled, in the order they woke, by the frame's
// (scaled) time. Handlers run through Scene::SafeCall; figures that handlers create, destroy,
// deactivate or re-animate are handled over a snapshot (newcomers advance from the next frame).
// When the pool takes an object back, its figures drop their tracks, queues and trail, so a
// reused enemy starts its next life without the last one's animations.
#include <memory>
#include <vector>

#include "platform/core/time.hpp"

namespace plat {

class GameObject;
class Scene;
class SkeletonComponent;
class SpriteAnimator;

class FigureSystem {
public:
    explicit FigureSystem(Scene& scene);
    FigureSystem(const FigureSystem&) = delete;
    FigureSystem& operator=(const FigureSystem&) = delete;

    void Add(SkeletonComponent& figure);
    void Add(SpriteAnimator& animator);
    size_t figureCount() const { return figures_.size(); }

private:
    void Tick();
    void Recycled(GameObject& object);

    Scene& scene_;
    std::vector<std::weak_ptr<SkeletonComponent>> figures_;
    std::vector<std::weak_ptr<SpriteAnimator>> animators_;
    Micros lastNow_;
};

} // namespace plat
