#pragma once
// What the world figure (SkeletonAnimation) and the UI figure (SkeletonGraphic) share: a
// skeleton from the catalogue and the animation state that poses it, advanced by the scene's
// FigureSystem in the animation phase of every frame while the object is active.
//
// Drawing: skeleton().Pose() gives bones and slot shapes in figure space (y up, mirror applied);
// FigureToLocal scales a point into the object's space, which the object's transform (world) or
// RectTransform pivot (UI) then places; `color` tints the whole figure; while `afterimage` is on,
// afterimages() holds earlier poses, newest first, fading out over kAfterimageLife.
#include <deque>
#include <string>

#include "platform/anim/skeleton.hpp"
#include "platform/anim/skeleton_animation_state.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace plat {

// One trail copy of the figure, left behind while the afterimage is on.
struct Afterimage {
    FigurePose pose;
    Vec3 position; // the figure's world position when it was taken
    float age = 0; // seconds
};

class SkeletonComponent : public Behaviour {
public:
    static constexpr float kAfterimageInterval = 0.05f;
    static constexpr float kAfterimageLife = 0.25f;

    // With a name the figure is set up at once; otherwise Awake uses `figureName`.
    explicit SkeletonComponent(std::string figure = {}, float scale = 1);

    // Scene value: the catalogue figure shown.
    std::string figureName;
    // (Re)loads the figure: a fresh skeleton in its setup pose, every track cleared (the
    // state's handlers stay). false (reported) when the catalogue has no such figure.
    bool Initialize(const std::string& figure);
    bool valid() const { return static_cast<bool>(skeleton_); }

    plat::AnimationState& AnimationState() { return state_; }
    plat::AnimationState& state() { return state_; }
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }

    // Multiplies the animation's time (0 stops it).
    float timeScale = 1;
    // No updates at all while set: time, events and queues wait.
    bool freeze = false;
    // The renderer draws a fading trail of earlier poses while this is on.
    bool afterimage = false;
    const std::deque<Afterimage>& afterimages() const { return afterimages_; }
    // Tint of the whole figure.
    Color color;
    // Size of a figure unit in the space the figure is placed in (world units or canvas units).
    float scale = 1;

    // Maps a figure-space point to the object's local space (scale applied; the mirror is
    // already in the pose).
    Vec2 FigureToLocal(Vec2 figurePoint) const { return figurePoint * scale; }

    void Awake() override;

    // Called by the FigureSystem: advances time, fires handlers, poses the skeleton.
    void Advance(double seconds);
    // Called when the pool takes the object back: tracks, queues and trail are dropped.
    void Recycle();

private:
    void RecordAfterimage(float seconds);

    Skeleton skeleton_;
    plat::AnimationState state_;
    std::deque<Afterimage> afterimages_;
    float sinceAfterimage_ = 0;
};

} // namespace plat
