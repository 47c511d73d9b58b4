#pragma once
// Layout groups place their active children (each keeps its own size, except in a grid, which sizes
// them to cellSize). A laid-out child is anchored at the group's upper-left corner. Layouts are
// applied once per frame in Phase::Late (before scroll views move) and on demand by RebuildLayout.
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace plat {

class RectTransform;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Behaviour {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void Apply() = 0;
    // The size the group needs for its children (padding included).
    virtual Vec2 PreferredSize() const = 0;

    void Awake() override;
    void OnDestroy() override;

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    RectTransform* Own() const;
    // Anchors the child at the group's upper-left and puts its top-left corner at (x, -y) from the
    // group's upper-left inner corner (x to the right, y downwards).
    static void PlaceChild(RectTransform& child, float x, float y);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // When on, each child gets an equal share of the free space along the axis and is aligned in it.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

protected:
    void ApplyAlong(int axis);
    Vec2 PreferredAlong(int axis) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void Apply() override { ApplyAlong(0); }
    Vec2 PreferredSize() const override { return PreferredAlong(0); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void Apply() override { ApplyAlong(1); }
    Vec2 PreferredSize() const override { return PreferredAlong(1); }
};

// Cells fill rows from the upper-left corner (columns first along a row).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Apply() override;
    Vec2 PreferredSize() const override;
    // Columns and rows for `count` cells in the current width.
    void GridShape(int count, int& columns, int& rows) const;
};

// Sizes its own rectangle to the layout group on the same object (scroll contents).
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Apply();
};

// Applies the size fitters and layout groups in the subtree now, innermost first.
void RebuildLayout(RectTransform& root);

namespace detail {
// The per-frame pass over the active groups (innermost first).
void ApplyLayouts(std::vector<LayoutGroup*> groups);
} // namespace detail

} // namespace plat
