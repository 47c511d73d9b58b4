/*
 * Hooks itself into the scene's Animate phase and its recycling, and turns clock time into steps
 * for the registered components. Each tick measures the time since the last one, drops dead
 * handles, then advances the skeleton figures and after them the sprite animators. Only weak
 * handles are kept, so registration never prolongs a component's life.
 */
#include "platform/anim/figure_system.hpp"

#include "platform/anim/skeleton_component.hpp"
#include "platform/anim/sprite_animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"

namespace plat {
namespace {

// Drops handles of components that are gone; keeps the order of the rest.
template <class T> void Prune(std::vector<std::weak_ptr<T>>& list) {
    std::erase_if(list, [](const std::weak_ptr<T>& w) { return w.expired(); });
}

template <class T> bool Runs(const T& c) { return !c.gameObject().destroyed() && c.isActiveAndEnabled(); }

} // namespace

FigureSystem::FigureSystem(Scene& scene) : scene_(scene), lastNow_(Time::NowMicros()) {
    scene_.AddPhaseHandler(Phase::Animate, [this] { Tick(); });
    scene_.AddRecycleHandler([this](GameObject& object) { Recycled(object); });
}

void FigureSystem::Add(SkeletonComponent& figure) {
    // The component must already be owned by a shared_ptr here, or shared_from_this has nothing to
    // share.
    figures_.push_back(std::static_pointer_cast<SkeletonComponent>(figure.shared_from_this()));
}

void FigureSystem::Add(SpriteAnimator& animator) {
    animators_.push_back(std::static_pointer_cast<SpriteAnimator>(animator.shared_from_this()));
}

void FigureSystem::Tick() {
    const Micros now = Time::NowMicros();
    // A clock that has not moved forward gives a step of 0, never a negative one; 20000
    // microseconds give 0.02 s.
    const double seconds = static_cast<double>(now > lastNow_ ? now - lastNow_ : 0) / 1e6;
    lastNow_ = now;
    Prune(figures_);
    Prune(animators_);
    // Snapshots: handlers may add figures (they run from the next frame) or end them.
    const auto figures = figures_;
    for (const auto& weak : figures) {
        const auto figure = weak.lock();
        if (!figure) continue;
        // Checked when the figure's turn comes, so one that an earlier handler deactivated is
        // skipped in this same frame.
        if (!Runs(*figure) || figure->freeze) {
            // A figure that is not advanced still has to let go of the entries its track changes
            // retired.
            figure->AnimationState().ReleaseRetired();
            continue;
        }
        figure->Advance(seconds);
    }
    const auto animators = animators_;
    for (const auto& weak : animators) {
        const auto animator = weak.lock();
        if (animator && Runs(*animator)) animator->Advance(seconds);
    }
}

void FigureSystem::Recycled(GameObject& object) {
    for (const auto& c : object.components())
        if (auto* figure = dynamic_cast<SkeletonComponent*>(c.get())) figure->Recycle();
}

} // namespace plat
