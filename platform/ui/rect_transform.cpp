/*
 * Computes where each UI rectangle lies on its canvas from its anchors, pivot, size and parent,
 * and keeps the anchored position and the transform's local position in agreement. Everything goes
 * through PlaceIn, which turns the parent's placement into the element's own. Single queries reach
 * it through Place, which first works up the chain of parent rectangles, while SyncRectTree walks
 * down a subtree and hands each placement to the children. Placing also writes to the element, so
 * even the const queries can change its anchored position and transform.
 */
#include "platform/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/screen.hpp"

namespace plat {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
bool Same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
float SafeDiv(float a, float b) { return b == 0 ? 0.f : a / b; }

// Turns v counter-clockwise by `degrees`.
Vec2 Turn(Vec2 v, float degrees) {
    // The early return keeps unrotated coordinates exact, with no rounding from sine and cosine.
    if (degrees == 0) return v;
    const float r = degrees * 0.017453292f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Without a canvas the screen's size in pixels stands in.
Vec2 CanvasSizeOf(const Canvas* canvas) {
    if (canvas) return canvas->size();
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

} // namespace

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c; // the outermost canvas holds the coordinates
    return found;
}

// Looks at the direct parent only: a plain object in between breaks the chain, and the element is
// then laid out against the whole canvas.
RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::Placement::canvasRect() const {
    if (rotation == 0) {
        // A negative scale swaps the corners, hence the min and max. With origin 100, scale -1 and
        // local x from -20 to 80, the corners land at 120 and 20, giving 20 to 120.
        const Vec2 a = origin + Mul(scale, local.min());
        const Vec2 b = origin + Mul(scale, local.max());
        return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    // A turned element reports the upright box around its four corners, which is larger than the
    // element itself.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec2 corner : {local.min(), Vec2{local.xMax(), local.yMin()}, local.max(), Vec2{local.xMin(), local.yMax()}}) {
        const Vec2 q = ToCanvas(corner);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return Rect::MinMax(lo, hi);
}

Vec2 RectTransform::Placement::ToCanvas(Vec2 localPoint) const { return origin + Turn(Mul(scale, localPoint), rotation); }

// Undoes ToCanvas in reverse order: move, turn, then scale. An axis with zero scale yields 0.
Vec2 RectTransform::Placement::ToLocal(Vec2 canvasPoint) const {
    const Vec2 d = Turn(canvasPoint - origin, -rotation);
    return {SafeDiv(d.x, scale.x), SafeDiv(d.y, scale.y)};
}

bool RectTransform::Placement::Contains(Vec2 canvasPoint) const {
    if (rotation == 0) return canvasRect().Contains(canvasPoint);
    // Without this test ToLocal would give 0 on the flat axis, which often lies inside the local
    // rectangle, and the point would count as a hit.
    if (scale.x == 0 || scale.y == 0) return false; // a flat element covers no area
    return local.Contains(ToLocal(canvasPoint));
}

RectTransform::Placement RectTransform::Place() const {
    if (RectTransform* prt = parentRect()) {
        const Placement parent = prt->Place();
        return PlaceIn(&parent, {});
    }
    return PlaceIn(nullptr, CanvasSizeOf(canvas()));
}

RectTransform::Placement RectTransform::PlaceIn(const Placement* parent, Vec2 canvasSize) const {
    // Placing an element brings its transform in line; behaviours are never const objects.
    auto* self = const_cast<RectTransform*>(this);
    Vec3& localPosition = self->transform().localPosition;
    Placement p;
    if (!parent && gameObject().GetComponent<Canvas>()) {
        // The canvas's own rectangle is the whole canvas; its transform puts the canvas's
        // bottom-left corner at the world origin.
        p.local = {-pivot.x * canvasSize.x, -pivot.y * canvasSize.y, canvasSize.x, canvasSize.y};
        p.origin = Mul(pivot, canvasSize);
        p.scale = {1, 1};
        localPosition.x = p.origin.x;
        localPosition.y = p.origin.y;
        self->lastLocal_ = p.origin;
        self->lastAnchored_ = anchoredPosition;
        self->synced_ = true;
        return p;
    }
    Placement full;
    if (!parent) {
        full.local = {0, 0, canvasSize.x, canvasSize.y};
        full.origin = {0, 0};
        full.scale = {1, 1};
        parent = &full;
    }
    // The parent's local space has its origin at the parent's pivot. For a 100 by 100 parent with
    // a centred pivot, anchors 0 to 1 span -50 to 50; a sizeDelta of -20 gives size 80, and a
    // pivot of 0.5 puts the reference at 0.
    const Vec2 pmin = parent->local.min();
    const Vec2 psize = parent->local.size();
    const Vec2 aMin = pmin + Mul(anchorMin, psize);
    const Vec2 aMax = pmin + Mul(anchorMax, psize);
    const Vec2 size = (aMax - aMin) + sizeDelta;
    const Vec2 reference = aMin + Mul(aMax - aMin, pivot);

    const Vec2 current = localPosition.xy();
    // The side that changed since the last sync wins, and the anchored position wins if both did.
    // With reference 10 and anchored 5 the transform is at 15; moving it to 25 makes anchored 15.
    // A resized parent shifts only the reference, so anchored stays and the transform follows.
    if (synced_) {
        // Someone moved the transform (and not the anchored position) since the last sync.
        if (!Same(current, lastLocal_) && Same(anchoredPosition, lastAnchored_))
            self->anchoredPosition = current - reference;
    } else if (!Same(current, Vec2{})) {
        self->anchoredPosition = current - reference; // placed by its transform before the first sync
    }
    const Vec2 local = reference + anchoredPosition;
    localPosition.x = local.x;
    localPosition.y = local.y;
    // Must hold exactly what was just written to the transform, since the next sync compares for
    // equality to detect an outside move.
    self->lastLocal_ = local;
    self->lastAnchored_ = anchoredPosition;
    self->synced_ = true;

    p.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Vec3& ls = transform().localScale;
    p.origin = parent->ToCanvas(local);
    p.scale = Mul(parent->scale, Vec2{ls.x, ls.y});
    p.rotation = parent->rotation + transform().localRotation;
    return p;
}

Rect RectTransform::rect() const { return Place().local; }
Rect RectTransform::CanvasRect() const { return Place().canvasRect(); }
Vec2 RectTransform::CanvasPivot() const { return Place().origin; }
Vec2 RectTransform::CanvasScale() const { return Place().scale; }

Vec2 RectTransform::LocalToCanvas(Vec2 local) const { return Place().ToCanvas(local); }

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const { return Place().ToLocal(canvasPoint); }

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const { return Place().Contains(canvasPoint); }

// Solves PlaceIn's size formula for sizeDelta: under a parent 200 wide with anchors 0 to 1, a
// width of 150 needs -50.
void RectTransform::SetSize(Vec2 size) {
    Vec2 psize;
    if (auto* prt = parentRect())
        psize = prt->size();
    else
        psize = CanvasSizeOf(canvas());
    sizeDelta = size - Mul(anchorMax - anchorMin, psize);
}

void RectTransform::SetCanvasPivot(Vec2 canvasPoint) {
    // This query also syncs, so a pending move of the transform is already in anchoredPosition
    // before the offset is added.
    const Vec2 now = CanvasPivot();
    Vec2 parentScale{1, 1};
    if (auto* prt = parentRect()) parentScale = prt->CanvasScale();
    const Vec2 d = canvasPoint - now;
    // Anchored units are the parent's: at parent scale 2, a canvas distance of 30 adds 15.
    anchoredPosition = anchoredPosition + Vec2{SafeDiv(d.x, parentScale.x), SafeDiv(d.y, parentScale.y)};
    SyncTransform();
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::SyncTransform() { Place(); }

void RectTransform::Awake() { SyncTransform(); }

// SyncBelow skips inactive objects, so an element catches up here when it is enabled.
void RectTransform::OnEnable() { SyncTransform(); }

namespace {
// Parents are placed before their children, and each placement is reused, sparing the walk up the
// parents for every element. The canvas size matters only where no parent rectangle exists.
void SyncBelow(GameObject& o, const RectTransform::Placement* parent, Vec2 canvasSize, bool onCanvas) {
    if (!o.activeSelf() || o.destroyed()) return;
    if (!onCanvas)
        if (auto* c = o.GetComponent<Canvas>()) {
            canvasSize = c->size(); // the outermost canvas holds the coordinates
            onCanvas = true;
        }
    RectTransform::Placement here;
    const RectTransform::Placement* below = nullptr;
    if (auto* rt = o.GetComponent<RectTransform>()) {
        here = rt->PlaceIn(parent, canvasSize);
        below = &here;
    }
    for (auto* child : o.children()) SyncBelow(*child, below, canvasSize, onCanvas);
}
} // namespace

void SyncRectTree(GameObject& root) {
    Canvas* canvas = nullptr;
    for (const GameObject* o = root.parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) canvas = c;
    // Stays null when the direct parent has no rectangle, the same rule as in Place, so both
    // routes give the same result.
    const RectTransform::Placement* parent = nullptr;
    RectTransform::Placement above;
    if (GameObject* p = root.parent())
        if (auto* prt = p->GetComponent<RectTransform>()) {
            above = prt->Place();
            parent = &above;
        }
    SyncBelow(root, parent, CanvasSizeOf(canvas), canvas != nullptr);
}

} // namespace plat
