/*
 * Sets up a catalogue figure, plays its animations frame by frame and keeps a trail of earlier
 * poses. Skeleton and animation state share one block of figure data. Awake adds the component to
 * the scene's FigureSystem; Advance then moves time first, poses second and records the trail
 * last.
 */
#include "platform/anim/skeleton_component.hpp"

#include "platform/anim/figure_catalogue.hpp"
#include "platform/anim/figure_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"

namespace plat {

SkeletonComponent::SkeletonComponent(std::string figure, float scale_) : scale(scale_) {
    state_.SetSkeleton(&skeleton_);
    if (!figure.empty()) Initialize(figure);
}

bool SkeletonComponent::Initialize(const std::string& figure) {
    figureName = figure;
    auto data = FigureCatalogue::Share(figure);
    // Assigned in place, so the pointer given to SetSkeleton in the constructor still points at
    // the live skeleton.
    skeleton_ = Skeleton(data);
    state_.SetData(std::move(data));
    afterimages_.clear();
    return valid();
}

void SkeletonComponent::Awake() {
    if (!valid() && !figureName.empty()) Initialize(figureName);
    GameObject* owner = &gameObject();
    Scene* scene = &owner->scene();
    auto self = weak_from_this();
    state_.SetGuard([scene, owner, self](const char* what, const std::function<void()>& fn) {
        if (self.expired()) return;
        scene->SafeCall(owner, what, fn);
    });
    scene->Extension<FigureSystem>().Add(*this);
}

void SkeletonComponent::Advance(double seconds) {
    state_.Update(seconds * std::max(0.f, timeScale));
    state_.Apply(skeleton_);
    // Takes the unscaled seconds, so the trail ages and fades even while timeScale is 0.
    RecordAfterimage(static_cast<float>(seconds));
}

void SkeletonComponent::Recycle() {
    state_.ClearTracks();
    afterimages_.clear();
    sinceAfterimage_ = 0;
}

void SkeletonComponent::RecordAfterimage(float seconds) {
    if (!afterimage) {
        afterimages_.clear();
        sinceAfterimage_ = 0;
        return;
    }
    for (auto& a : afterimages_) a.age += seconds;
    while (!afterimages_.empty() && afterimages_.back().age > kAfterimageLife) afterimages_.pop_back();
    sinceAfterimage_ += seconds;
    // An empty trail gets its first copy at once. The tolerance lets three steps of 1/60 s count
    // as the 0.05 s interval despite rounding.
    if (sinceAfterimage_ + 1e-6f < kAfterimageInterval && !afterimages_.empty()) return;
    sinceAfterimage_ = 0;
    afterimages_.push_front({skeleton_.Pose(), transform().position(), 0});
}

} // namespace plat
