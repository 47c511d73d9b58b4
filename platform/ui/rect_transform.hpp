#pragma once
// Rectangles of UI elements. Canvas coordinates have their origin at the bottom-left of the canvas,
// y up, in canvas units (the reference canvas is 1280 x 720 at a scale factor of 1).
//
// An element's rectangle follows from its parent's: the anchors pick a sub-rectangle of the parent
// (min == max pins a point), `sizeDelta` is added to that sub-rectangle's size, and
// `anchoredPosition` offsets the pivot from its reference point inside the anchors. A RectTransform
// whose parent has no RectTransform lays out against the full canvas; the canvas object's own
// RectTransform, if it has one, always is the full canvas. Each transform's localScale scales the
// element and its children about the element's pivot, and its localRotation (z, degrees,
// counter-clockwise) turns them about the pivot. A turned element's CanvasRect is the box around
// its turned rectangle; hit tests use the turned rectangle itself (ContainsCanvasPoint).
//
// The object's Transform follows the rectangle: its localPosition is the pivot relative to the
// parent's pivot (relative to the canvas's bottom-left below the canvas), so UI world positions are
// canvas points. The link goes both ways: code that moves the Transform (a spawn at a position, a
// local move) moves `anchoredPosition` with it. The sync runs whenever a rectangle is read and for
// every active element once per frame (Phase::Late, after layouts and scroll views).
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace plat {

class Canvas;
class GameObject;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x <= xMax() && x <= o.xMax() && o.y <= yMax() && y <= o.yMax();
    }
    static Rect MinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Behaviour {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    // The rectangle in the element's own space (origin at the pivot, before its scale).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // The element's rectangle in its canvas's coordinates, through parents and scales.
    Rect CanvasRect() const;
    Vec2 CanvasCenter() const { return CanvasRect().center(); }
    // The pivot in canvas coordinates.
    Vec2 CanvasPivot() const;
    // Product of the localScale of this element and its ancestors up to the canvas.
    Vec2 CanvasScale() const;
    // Maps between canvas points and points of the element's own space (relative to its pivot).
    Vec2 LocalToCanvas(Vec2 local) const;
    Vec2 CanvasToLocal(Vec2 canvasPoint) const;
    // Whether a canvas point lies on the element's (turned) rectangle, edges included.
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;

    // Sets the size the element has with its current anchors (changes sizeDelta).
    void SetSize(Vec2 size);
    // Moves the element (changes anchoredPosition) so that its pivot lies at a canvas point.
    void SetCanvasPivot(Vec2 canvasPoint);
    // Stretches the element over its whole parent.
    void Stretch();

    // The outermost canvas above (or on) this object, which holds its coordinates; null when none.
    Canvas* canvas() const;
    // The parent's RectTransform, null when the parent has none (or there is no parent).
    RectTransform* parentRect() const;

    // Brings the Transform and the rectangle in line (see the top of this file).
    void SyncTransform();

    // Where an element lies on its canvas. For walks over a whole tree (drawing, hit tests), placing
    // each element from its parent's placement costs one step per element instead of one per ancestor.
    struct Placement {
        Rect local;  // the rectangle in the element's own space
        Vec2 origin; // the pivot in canvas coordinates
        Vec2 scale;  // canvas units per local unit
        float rotation = 0; // degrees counter-clockwise, this element's and its ancestors'
        Rect canvasRect() const;
        Vec2 ToCanvas(Vec2 localPoint) const;
        Vec2 ToLocal(Vec2 canvasPoint) const;
        bool Contains(Vec2 canvasPoint) const;
    };
    // Places the element (syncing the chain up to the canvas).
    Placement Place() const;
    // Places the element below a parent whose placement is known; null: the parent has no rectangle
    // and the element lies on the full canvas of that size.
    Placement PlaceIn(const Placement* parent, Vec2 canvasSize) const;

    void Awake() override;
    void OnEnable() override;

private:

    bool synced_ = false;
    Vec2 lastLocal_;
    Vec2 lastAnchored_;
};

// Syncs every active element in the subtree, top-down (the per-frame pass).
void SyncRectTree(GameObject& root);

} // namespace plat
