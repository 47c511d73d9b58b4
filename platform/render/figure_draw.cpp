// Figures as stick figures: every drawable bone a thick stick with round joints, then the slots'
// attachments as simple coloured shapes in draw order (a rect may carry a picture).
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/skeleton_component.hpp"
#include "platform/render/frame_context.hpp"
#include "platform/render/icon_pictures.hpp"
#include "platform/ui/runtime_sprites.hpp"

namespace plat {
namespace {

constexpr float kStickWidth = 8;               // figure units
const Color kStickColor{0.12f, 0.12f, 0.14f, 1}; // before the figure's tint

// A rect's picture on its four corners (bottom left first, counter-clockwise in figure space). A
// name with neither an icon picture nor pixels made at run time (no icon cache, say) is the rect's
// own fill, in its colour: the figure keeps its shapes rather than parts of a procedural look.
void DrawPicture(FrameContext& frame, const SlotShape& shape, const Vec2 (&pts)[4], Color c) {
    const float w = Length(pts[1] - pts[0]), h = Length(pts[3] - pts[0]);
    if (w < 1 || h < 1) return;
    const float du = shape.uv1.x - shape.uv0.x, dv = shape.uv1.y - shape.uv0.y;
    const std::string name(shape.sprite);
    const bool picture = IconFor(name) != nullptr || RuntimeSprites::Find(name) != nullptr;
    SDL_Texture* texture = picture ? frame.sprites.Get(name, w / du, h / dv) : nullptr;
    if (!texture) return frame.painter.FillConvex(pts, 4, c);
    const Vec2 uvs[4] = {{shape.uv0.x, shape.uv1.y}, shape.uv1, {shape.uv1.x, shape.uv0.y}, shape.uv0};
    frame.painter.TexturedConvex(texture, pts, uvs, 4, c);
}

void DrawPose(FrameContext& frame, const FigurePose& pose, const std::function<Vec2(Vec2)>& toPixel, Vec2 shift,
              Color tint, float unitPixels) {
    auto px = [&](Vec2 p) { return toPixel(p) + shift; };
    const Color stick = Multiply(kStickColor, tint);
    const float width = std::max(1.5f, kStickWidth * unitPixels);
    for (const BonePose& bone : pose.bones) {
        if (!bone.stick || bone.length <= 0) continue;
        const Vec2 a = px(bone.start), b = px(bone.end);
        frame.painter.Line(a, b, width, stick);
        frame.painter.FillCircle(a, width * 0.5f, stick);
        frame.painter.FillCircle(b, width * 0.5f, stick);
    }
    for (const SlotShape& shape : pose.slots) {
        const Color c = Multiply(shape.color, tint);
        std::vector<Vec2> pts;
        pts.reserve(shape.points.size());
        for (Vec2 p : shape.points) pts.push_back(px(p));
        switch (shape.kind) {
        case ShapeKind::Line:
            if (pts.size() >= 2) {
                const float w = std::max(1.f, shape.width * unitPixels);
                frame.painter.Line(pts[0], pts[1], w, c);
                frame.painter.FillCircle(pts[0], w * 0.5f, c);
                frame.painter.FillCircle(pts[1], w * 0.5f, c);
            }
            break;
        case ShapeKind::Circle:
            if (!pts.empty()) frame.painter.FillCircle(pts[0], std::max(1.f, shape.radius * unitPixels), c);
            break;
        case ShapeKind::Rect:
            if (!shape.sprite.empty() && pts.size() == 4) {
                const Vec2 corners[4] = {pts[0], pts[1], pts[2], pts[3]};
                DrawPicture(frame, shape, corners, c);
                break;
            }
            [[fallthrough]];
        case ShapeKind::Polygon:
            frame.painter.FillConvex(pts.data(), static_cast<int>(pts.size()), c);
            break;
        }
    }
}

} // namespace

void DrawFigure(FrameContext& frame, const SkeletonComponent& figure, const std::function<Vec2(Vec2)>& toPixel,
                const std::function<Vec2(const Vec3&)>& trailShift, float alpha) {
    if (!figure.valid()) return;
    // Pixels per figure unit, from how the mapping stretches a unit step.
    const float unitPixels = Length(toPixel({100, 0}) - toPixel({0, 0})) / 100.f;
    // The trail is drawn before the live pose, so the figure covers its own ghosts.
    if (figure.afterimage) {
        for (const Afterimage& ghost : figure.afterimages()) {
            // Fades linearly with age: halfway through its life a ghost has fade 0.5 and so 0.35 *
            // 0.5 = 0.175 of the figure's alpha.
            const float fade = std::clamp(1.f - ghost.age / SkeletonComponent::kAfterimageLife, 0.f, 1.f);
            DrawPose(frame, ghost.pose, toPixel, trailShift(ghost.position), Tinted(figure.color, alpha * 0.35f * fade),
                     unitPixels);
        }
    }
    DrawPose(frame, figure.skeleton().Pose(), toPixel, {0, 0}, Tinted(figure.color, alpha), unitPixels);
    // Counts the figure once, whatever the number of ghosts; an invalid figure returned earlier
    // and is not counted.
    ++frame.stats.figures;
}

} // namespace plat
