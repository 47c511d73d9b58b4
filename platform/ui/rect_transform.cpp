#include "platform/ui/rect_transform.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/ui_system.hpp"

namespace plat {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
bool Same(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
float SafeDiv(float a, float b) { return b == 0 ? 0.f : a / b; }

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

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsCanvasRoot() const { return !parentRect() && gameObject().GetComponent<Canvas>(); }

RectTransform::Frame RectTransform::Compute() const {
    // Reading a rectangle brings the transform in line; behaviours are never const objects.
    auto* self = const_cast<RectTransform*>(this);
    Vec3& localPosition = self->transform().localPosition;
    Frame f;
    if (IsCanvasRoot()) {
        const Vec2 size = CanvasSizeOf(canvas());
        f.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        f.origin = Mul(pivot, size);
        f.scale = {1, 1};
        localPosition.x = f.origin.x;
        localPosition.y = f.origin.y;
        self->lastLocal_ = f.origin;
        self->lastAnchored_ = anchoredPosition;
        self->synced_ = true;
        return f;
    }
    Frame parent;
    if (auto* prt = parentRect()) {
        parent = prt->Compute();
    } else {
        const Vec2 size = CanvasSizeOf(canvas());
        parent.local = {0, 0, size.x, size.y};
        parent.origin = {0, 0};
        parent.scale = {1, 1};
    }
    const Vec2 pmin = parent.local.min();
    const Vec2 psize = parent.local.size();
    const Vec2 aMin = pmin + Mul(anchorMin, psize);
    const Vec2 aMax = pmin + Mul(anchorMax, psize);
    const Vec2 size = (aMax - aMin) + sizeDelta;
    const Vec2 reference = aMin + Mul(aMax - aMin, pivot);

    const Vec2 current = localPosition.xy();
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
    self->lastLocal_ = local;
    self->lastAnchored_ = anchoredPosition;
    self->synced_ = true;

    f.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Vec3& ls = transform().localScale;
    f.origin = parent.origin + Mul(parent.scale, local);
    f.scale = Mul(parent.scale, Vec2{ls.x, ls.y});
    return f;
}

Rect RectTransform::rect() const { return Compute().local; }

Rect RectTransform::CanvasRect() const {
    const Frame f = Compute();
    const Vec2 a = f.origin + Mul(f.scale, f.local.min());
    const Vec2 b = f.origin + Mul(f.scale, f.local.max());
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Vec2 RectTransform::CanvasPivot() const { return Compute().origin; }
Vec2 RectTransform::CanvasScale() const { return Compute().scale; }

Vec2 RectTransform::LocalToCanvas(Vec2 local) const {
    const Frame f = Compute();
    return f.origin + Mul(f.scale, local);
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
    const Frame f = Compute();
    const Vec2 d = canvasPoint - f.origin;
    return {SafeDiv(d.x, f.scale.x), SafeDiv(d.y, f.scale.y)};
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 psize;
    if (auto* prt = parentRect())
        psize = prt->size();
    else
        psize = CanvasSizeOf(canvas());
    sizeDelta = size - Mul(anchorMax - anchorMin, psize);
}

void RectTransform::SetCanvasPivot(Vec2 canvasPoint) {
    const Vec2 now = CanvasPivot();
    Vec2 parentScale{1, 1};
    if (auto* prt = parentRect()) parentScale = prt->CanvasScale();
    const Vec2 d = canvasPoint - now;
    anchoredPosition = anchoredPosition + Vec2{SafeDiv(d.x, parentScale.x), SafeDiv(d.y, parentScale.y)};
    SyncTransform();
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::SyncTransform() { Compute(); }

void RectTransform::Awake() {
    UiSystem::Add(UiOf(scene()).rects, this);
    SyncTransform();
}

void RectTransform::OnEnable() { SyncTransform(); }

void RectTransform::OnDestroy() {
    if (auto* ui = FindUi(scene())) UiSystem::Remove(ui->rects, this);
}

} // namespace plat
