// Canvases: depth-first in sibling order, later siblings on top. Canvas groups multiply their alpha
// into their subtree; a RectMask2D clips its children to its rectangle.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/anim/skeleton_graphic.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/frame_context.hpp"
#include "platform/render/procedural_looks.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text.hpp"

namespace plat {
namespace {

// How a disabled button's picture is tinted, as the engine's default colour transition does.
const Color kDisabledTint{0.784f, 0.784f, 0.784f, 0.5f};

// Text::Alignment holds row and column in one value: this takes the column, VAlign the row. Values
// not listed come out centred.
TextHAlign HAlign(Text::Alignment a) {
    switch (a) {
    case Text::Alignment::UpperLeft:
    case Text::Alignment::MiddleLeft:
    case Text::Alignment::LowerLeft: return TextHAlign::Left;
    case Text::Alignment::UpperRight:
    case Text::Alignment::MiddleRight:
    case Text::Alignment::LowerRight: return TextHAlign::Right;
    default: return TextHAlign::Center;
    }
}

TextVAlign VAlign(Text::Alignment a) {
    switch (a) {
    case Text::Alignment::UpperLeft:
    case Text::Alignment::UpperCenter:
    case Text::Alignment::UpperRight: return TextVAlign::Top;
    case Text::Alignment::LowerLeft:
    case Text::Alignment::LowerCenter:
    case Text::Alignment::LowerRight: return TextVAlign::Bottom;
    default: return TextVAlign::Middle;
    }
}

// The part of the picture (and of its rectangle) a straight fill shows, v = 0 at the top: all of
// it when full.
struct FillPart {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};
// A horizontal fill of 0.25 shows u from 0 to 0.25, or from 0.75 to 1 with origin 1. A vertical
// one grows from the bottom, or from the top with origin 1. Every method other than Horizontal is
// treated as vertical here, so callers send a partial Radial360 to DrawRadial first.
FillPart StraightFillPart(const Image& image, float fill) {
    FillPart part;
    if (fill >= 1) return part;
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        if (image.fillOrigin == 1) part.u0 = 1 - fill;
        else part.u1 = fill;
    } else {
        if (image.fillOrigin == 1) part.v1 = fill;
        else part.v0 = 1 - fill;
    }
    return part;
}

// Walks one canvas for one frame. Visit recurses through the objects and hands each drawable
// component to its Draw method, which works out a rectangle in the element's local units and maps
// it to display pixels through Pixel. The painter keeps only references, so it must not outlive
// the frame context or the canvas.
class CanvasPainter {
public:
    CanvasPainter(FrameContext& frame, Canvas& canvas) : f_(frame), canvas_(canvas), scale_(canvas.scaleFactor()) {}

    // Alpha is passed by value, so a group affects its own object and what lies below it but not
    // its siblings: a 0.5 group inside another gives 0.25. Testing activeSelf is enough below the
    // canvas, because an inactive parent ends the walk before its children are reached.
    void Visit(GameObject& object, float alpha) {
        if (!object.activeSelf() || object.destroyed()) return;
        // All groups are applied before anything is drawn, so a group's place in the component
        // list doesn't matter.
        for (const auto& c : object.components())
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled()) alpha *= std::clamp(group->alpha, 0.f, 1.f);
        // Leaves before any clip is pushed, which keeps PushClip and PopClip paired.
        if (alpha <= 0) return; // nothing below can show
        auto* rect = object.GetComponent<RectTransform>();
        for (const auto& c : object.components()) {
            if (!c->enabled()) continue;
            // Images and texts need a RectTransform and are passed over without one; a figure can
            // do without.
            if (auto* image = dynamic_cast<Image*>(c.get()); image && rect) DrawImage(*image, *rect, alpha);
            else if (auto* text = dynamic_cast<Text*>(c.get()); text && rect) DrawText(*text, *rect, alpha);
            else if (auto* figure = dynamic_cast<SkeletonGraphic*>(c.get())) DrawUiFigure(*figure, rect, alpha);
        }
        auto* mask = object.GetComponent<RectMask2D>();
        // Evaluated after the object's own components are drawn, so the mask clips the children
        // only. The result is kept in `clip` so that the pop below matches the push whatever
        // happens in between.
        const bool clip = mask && mask->enabled() && rect;
        if (clip) {
            const Rect r = rect->CanvasRect();
            // Canvas y runs up and pixel y runs down, so yMax gives the top edge.
            const Vec2 tl = Pixel(Vec2{r.xMin(), r.yMax()}), br = Pixel(Vec2{r.xMax(), r.yMin()});
            f_.painter.PushClip(tl.x, tl.y, br.x - tl.x, br.y - tl.y);
        }
        for (GameObject* child : object.children()) Visit(*child, alpha);
        if (clip) f_.painter.PopClip();
    }

private:
    Vec2 Pixel(Vec2 canvasPoint) const { return f_.ScreenToPixel(canvas_.CanvasToScreen(canvasPoint)); }
    Vec2 LocalPixel(const RectTransform& rt, Vec2 local) const { return Pixel(rt.LocalToCanvas(local)); }
    static Vec2 Round(Vec2 p) { return {std::round(p.x), std::round(p.y)}; }

    // With no target graphic set, a disabled button dims each image on its own object; otherwise
    // just the target. DrawImage is the only caller, so texts and figures keep their colours.
    static bool Dimmed(const Graphic& g) {
        auto* button = g.gameObject().GetComponent<Button>();
        if (!button || button->interactable) return false;
        return button->targetGraphic == nullptr || button->targetGraphic == &g;
    }

    void DrawImage(Image& image, RectTransform& rt, float alpha) {
        Color color = Tinted(image.color, alpha);
        if (Dimmed(image)) color = Multiply(color, kDisabledTint);
        if (color.a <= 0) return;
        Rect r = rt.rect();
        if (image.preserveAspect && !image.sprite.empty()) {
            const SpriteInfo info = Sprites::Get(image.sprite);
            if (info.width > 0 && info.height > 0 && r.width > 0 && r.height > 0) {
                const float aspect = static_cast<float>(info.width) / static_cast<float>(info.height);
                const Vec2 c = r.center();
                // The largest rectangle of the sprite's proportions that fits, centred: a square
                // sprite in 200 x 100 gets 100 x 100. A sprite or rectangle without a positive
                // size skips this, which also avoids dividing by zero.
                const float w = std::min(r.width, r.height * aspect), h = w / aspect;
                r = Rect{c.x - w / 2, c.y - h / 2, w, h};
            }
        }
        const RectTransform::Placement place = rt.Place();
        // Has to branch off before the rounding below, since snapping the corners of a turned
        // rectangle would bend its shape.
        if (place.rotation != 0) return DrawTurnedImage(image, place, r, color);
        // Whole pixels: a picture painted at exactly this size is then copied without stretching.
        const Vec2 tl = Round(Pixel(place.ToCanvas({r.xMin(), r.yMax()}))), br = Round(Pixel(place.ToCanvas({r.xMax(), r.yMin()})));
        const float pw = br.x - tl.x, ph = br.y - tl.y;
        if (pw < 1 || ph < 1) return;
        ++f_.stats.images;
        // The image is already counted at this point, so one with an empty fill still shows up in
        // the stats.
        const float fill = image.EffectiveFill();
        if (fill <= 0) return;
        const bool plain = ClassifySprite(image.sprite) == LookKind::Plain;
        // The texture is asked for at the size of the whole rectangle even when partly filled, so
        // a moving progress bar keeps using the same one. It is null for a plain look or when none
        // could be made, and a solid rectangle is drawn instead.
        SDL_Texture* texture = plain ? nullptr : f_.sprites.Get(image.sprite, pw, ph);
        if (fill >= 1) {
            if (!texture) f_.painter.FillRect(tl.x, tl.y, pw, ph, color);
            else {
                const Vec2 quad[4] = {tl, {br.x, tl.y}, br, {tl.x, br.y}};
                f_.painter.Texture(texture, quad, color);
            }
            return;
        }
        if (image.fillMethod == Image::FillMethod::Radial360)
            return DrawRadial(image, [&](Vec2 local) { return Pixel(place.ToCanvas(local)); }, r, texture, color, fill);
        // A straight fill: part of the rectangle and the same part of the picture.
        const auto [u0, v0, u1, v1] = StraightFillPart(image, fill);
        // With pw = 200, fill 0.25 and origin 1, the drawn part starts 150 pixels from the left
        // and takes u from 0.75 to 1, so the picture is cut off, not squeezed.
        const Vec2 a{tl.x + pw * u0, tl.y + ph * v0}, b{tl.x + pw * u1, tl.y + ph * v1};
        if (!texture) return f_.painter.FillRect(a.x, a.y, b.x - a.x, b.y - a.y, color);
        const Vec2 quad[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
        f_.painter.Texture(texture, quad, color, {u0, v0}, {u1, v1});
    }

    // An image turned with its element: the picture on the turned rectangle, or its pie or its
    // straight part when filled.
    void DrawTurnedImage(Image& image, const RectTransform::Placement& place, const Rect& r, Color color) {
        // Maps fractions of the rectangle, counted from its top-left corner, to pixels.
        auto at = [&](float u, float v) { return Pixel(place.ToCanvas({r.xMin() + r.width * u, r.yMax() - r.height * v})); };
        // Measured along the turned edges, not across the bounding box, so the size asked of the
        // sprite cache doesn't change as the element spins.
        const float pw = Length(at(1, 0) - at(0, 0)), ph = Length(at(0, 1) - at(0, 0));
        if (pw < 1 || ph < 1) return;
        ++f_.stats.images;
        const float fill = image.EffectiveFill();
        if (fill <= 0) return;
        const bool plain = ClassifySprite(image.sprite) == LookKind::Plain;
        SDL_Texture* texture = plain ? nullptr : f_.sprites.Get(image.sprite, pw, ph);
        if (fill < 1 && image.fillMethod == Image::FillMethod::Radial360)
            return DrawRadial(image, [&](Vec2 local) { return Pixel(place.ToCanvas(local)); }, r, texture, color, fill);
        // A full image takes this path too: its part is then the whole rectangle.
        const auto [u0, v0, u1, v1] = StraightFillPart(image, fill);
        const Vec2 quad[4] = {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
        const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        f_.painter.TexturedConvex(texture, quad, uvs, 4, color);
    }

    // A pie of the rectangle from the fill origin, clockwise or not.
    template <class ToPixel>
    void DrawRadial(const Image& image, const ToPixel& toPixel, const Rect& r, SDL_Texture* texture, Color color, float fill) {
        // Builds an outline in local units, the centre first and then points on the rectangle's
        // edge in sweep order, and maps each point through toPixel. Working in local units lets
        // upright and turned images share the method. The callers have already dropped empty fills
        // and rectangles under one pixel, so r has a width and height to divide by.
        constexpr float kPi = 3.14159265f;
        const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi}; // bottom, right, top, left
        const float start = starts[std::clamp(image.fillOrigin, 0, 3)];
        // Local y runs up, so a negative sweep is clockwise. Origin 2, clockwise, fill 0.25 goes
        // from 90 degrees to 0 and shows the upper right quarter.
        const float sweep = 2 * kPi * fill * (image.fillClockwise ? -1.f : 1.f);
        const Vec2 c = r.center();
        const float hw = r.width / 2, hh = r.height / 2;
        std::vector<float> angles;
        constexpr int kSteps = 48;
        for (int i = 0; i <= kSteps; ++i) angles.push_back(start + sweep * static_cast<float>(i) / kSteps);
        // The corners inside the sweep keep the pie's edge on the rectangle.
        for (float corner : {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)})
            for (float k = -2; k <= 2; ++k) {
                // atan2 stays within half a turn of zero but the sweep can leave that range, so
                // whole turns are added. An anticlockwise half from the left runs from 180 to 360
                // degrees, where a square's lower left corner, -135, is found as 225. Without the
                // corners, the line between two neighbouring steps would cut them off.
                const float a = corner + 2 * kPi * k;
                if ((sweep < 0 && a < start && a > start + sweep) || (sweep > 0 && a > start && a < start + sweep)) angles.push_back(a);
            }
        // The corners were appended at the end, so the angles are sorted back into sweep order,
        // and turned round for a clockwise pie.
        std::sort(angles.begin(), angles.end());
        if (sweep < 0) std::reverse(angles.begin(), angles.end());
        std::vector<Vec2> points{toPixel(c)}, uvs{{0.5f, 0.5f}};
        for (float a : angles) {
            const float dx = std::cos(a), dy = std::sin(a);
            // The distance along the ray to the nearer of the side and the top or bottom edge.
            // With hw = 100 and hh = 50, 45 degrees gives min(141.4, 70.7), the point (50, 50) on
            // the top edge. The 1e30 stands in where the ray runs parallel to an edge.
            const float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f, std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f);
            const Vec2 local{c.x + dx * t, c.y + dy * t};
            points.push_back(toPixel(local));
            // v is counted from the top while local y runs up, hence the 1 minus.
            uvs.push_back({(local.x - r.xMin()) / r.width, 1 - (local.y - r.yMin()) / r.height});
        }
        f_.painter.TexturedConvex(texture, points.data(), uvs.data(), static_cast<int>(points.size()), color);
    }

    void DrawText(Text& text, RectTransform& rt, float alpha) {
        if (text.text.empty()) return;
        const float a = std::clamp(text.color.a, 0.f, 1.f) * alpha;
        if (a <= 0) return;
        Color base = text.color;
        base.a = 1; // alpha is applied when drawing, so a fade reuses the laid-out text
        std::vector<StyledRun> runs;
        // Fonts are opened at the final pixel size instead of being scaled when drawn: size 14 at
        // scale 1.5 gives 21, and 200 gives 256, the upper limit.
        auto pixels = [&](int size) { return std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * scale_)), TextEngine::kMinPixelSize, TextEngine::kMaxPixelSize); };
        if (text.richText) {
            for (const TextRun& run : ParseRichText(text.text, base, text.fontSize, text.bold))
                runs.push_back({run.text, run.color, run.bold, pixels(run.size)});
        } else {
            runs.push_back({text.text, base, text.bold, pixels(text.fontSize)});
        }
        const Rect r = rt.rect();
        TextBox box;
        // The layout works in pixels, so the box is scaled like the fonts. Wrapping and line
        // spacing keep TextBox's defaults: on, and 1.
        box.width = r.width * scale_;
        box.height = r.height * scale_;
        box.hAlign = HAlign(text.alignment);
        box.vAlign = VAlign(text.alignment);
        // A reference into the text engine's cache, to be used within this call and not kept past
        // its EndFrame.
        const TextLayout& layout = f_.text.Layout(runs, box);
        if (layout.pieces.empty()) return;
        ++f_.stats.texts;
        const RectTransform::Placement place = rt.Place();
        for (const TextPiece& piece : layout.pieces) {
            if (!piece.run->texture) continue;
            // Piece offsets are pixels counted down from the top-left corner. They are divided by
            // the scale because Pixel applies it again: at scale 2 an offset of 30 is 15 units.
            const Vec2 localTl{r.xMin() + piece.x / scale_, r.yMax() - piece.y / scale_};
            const Vec2 localBr{localTl.x + static_cast<float>(piece.run->width) / scale_,
                               localTl.y - static_cast<float>(piece.run->height) / scale_};
            if (place.rotation != 0) { // turned with its element: no snapping to whole pixels
                const Vec2 quad[4] = {Pixel(place.ToCanvas(localTl)), Pixel(place.ToCanvas({localBr.x, localTl.y})),
                                      Pixel(place.ToCanvas(localBr)), Pixel(place.ToCanvas({localTl.x, localBr.y}))};
                f_.painter.Texture(piece.run->texture, quad, Tinted(piece.color, a));
                continue;
            }
            Vec2 tl = Pixel(place.ToCanvas(localTl)), br = Pixel(place.ToCanvas(localBr));
            // Whole pixels keep glyphs sharp.
            tl = {std::round(tl.x), std::round(tl.y)};
            // The size is rounded by itself, unlike in DrawImage: rounding both corners could turn
            // a run 37 pixels wide into 38 and blur it by stretching.
            br = {tl.x + std::round(br.x - tl.x), tl.y + std::round(br.y - tl.y)};
            const Vec2 quad[4] = {tl, {br.x, tl.y}, br, {tl.x, br.y}};
            f_.painter.Texture(piece.run->texture, quad, Tinted(piece.color, a));
        }
    }

    // Points go from the figure's space to the element's, then to the canvas and to pixels.
    // Without a RectTransform the object's position is taken as a canvas point and the local point
    // is added to it.
    void DrawUiFigure(SkeletonGraphic& figure, RectTransform* rt, float alpha) {
        const Transform& t = figure.transform();
        auto toPixel = [&](Vec2 p) {
            const Vec2 local = figure.FigureToLocal(p);
            return rt ? LocalPixel(*rt, local) : Pixel(t.position().xy() + local);
        };
        const Vec3 here = t.position();
        // The offset in pixels from the present position to an earlier one, with y flipped: 10
        // units higher at scale 2 gives (0, -20).
        auto trailShift = [&](const Vec3& then) {
            const Vec2 d = (then - here).xy() * scale_;
            return Vec2{d.x, -d.y};
        };
        DrawFigure(f_, figure, toPixel, trailShift, alpha);
    }

    FrameContext& f_;
    Canvas& canvas_;
    // Pixels per canvas unit, read once when the painter is made. Text sizes and trail offsets use
    // it directly, so it has to agree with the scale in CanvasToScreen.
    float scale_;
};

} // namespace

// Starts at the canvas's own object, so its active flag, groups and mask count as well. Visit
// makes no exception for a canvas further down, which is drawn as an ordinary child.
void DrawCanvas(FrameContext& frame, Canvas& canvas) { CanvasPainter(frame, canvas).Visit(canvas.gameObject(), 1); }

} // namespace plat
