/*
 * Places the children of layout groups and resizes groups to fit their content. ApplyLayouts takes
 * the deepest groups first and, for each active one, runs its size fitter before its Apply,
 * because placement depends on the group's final size. The groups measure their active children
 * and pass offsets from the top-left corner, y down, to PlaceChild, which rewrites each child's
 * anchors, size and position. RebuildLayout runs the same pass for one subtree.
 */
#include "platform/ui/layout.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"

namespace plat {
namespace {

// Where along the free space the children sit: 0 at the left (top), 1 at the right (bottom).
float AlignX(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.f;
    default: return 0.f;
    }
}
float AlignY(TextAnchor a) {
    switch (a) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.f;
    default: return 0.f;
    }
}
// Axis 0 is x and 1 is y, so 1 - axis gives the cross axis.
float On(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

int Depth(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

void ApplyGroup(LayoutGroup& group) {
    if (auto* fitter = group.GetComponent<ContentSizeFitter>(); fitter && fitter->isActiveAndEnabled()) fitter->Apply();
    group.Apply();
}

} // namespace

void LayoutGroup::Awake() { UiSystem::Add(UiOf(scene()).layouts, this); }

void LayoutGroup::OnDestroy() {
    if (auto* ui = FindUi(scene())) UiSystem::Remove(ui->layouts, this);
}

RectTransform* LayoutGroup::Own() const { return GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    // Inactive children and those without a RectTransform take up no space and leave no gap.
    for (auto* child : gameObject().children())
        if (child->activeSelf() && !child->destroyed())
            if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y) {
    // The size is read before the anchors change, since a stretched child's size depends on them.
    // Once both anchors are the same point, sizeDelta is the full size.
    const Vec2 size = child.size();
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // Here y grows downwards, but anchoredPosition grows upwards from the top-left anchor, hence
    // the minus. A 100x40 child with its pivot at (0.5, 0.5), placed at x 10, y 20, gets (60,
    // -40).
    child.anchoredPosition = {x + size.x * child.pivot.x, -(y + size.y * (1 - child.pivot.y))};
}

void HorizontalOrVerticalLayoutGroup::ApplyAlong(int axis) {
    RectTransform* own = Own();
    if (!own) return;
    const auto kids = LaidOutChildren();
    const Vec2 ownSize = own->size();
    const Vec2 inner{ownSize.x - padding.left - padding.right, ownSize.y - padding.top - padding.bottom};
    const int n = static_cast<int>(kids.size());
    if (n == 0) return;

    std::vector<Vec2> sizes;
    float total = spacing * static_cast<float>(n - 1);
    for (auto* k : kids) {
        sizes.push_back(k->size());
        total += On(sizes.back(), axis);
    }
    // Negative when the children do not fit. Then nothing expands, and the alignment decides where
    // they stick out: centred, they overflow equally at both ends.
    const float free = On(inner, axis) - total;
    const bool expand = (axis == 0 ? childForceExpandWidth : childForceExpandHeight) && free > 0;
    const float mainAlign = axis == 0 ? AlignX(childAlignment) : AlignY(childAlignment);
    const float crossAlign = axis == 0 ? AlignY(childAlignment) : AlignX(childAlignment);
    const float share = expand ? free / static_cast<float>(n) : 0.f;

    // The free space goes either in front of the whole row or, when expanding, in equal shares
    // around each child, whose size stays as it is. With an inner width of 300, two centred
    // children of 50 and spacing 20, free is 180: packed they start at 90 and 160, expanded at 45
    // and 205, plus the left padding.
    float pos = (axis == 0 ? padding.left : padding.top) + (expand ? 0.f : free * mainAlign);
    const float crossStart = axis == 0 ? padding.top : padding.left;
    const float crossInner = On(inner, 1 - axis);
    for (int i = 0; i < n; ++i) {
        const float main = On(sizes[i], axis);
        const float cross = On(sizes[i], 1 - axis);
        const float at = pos + share * mainAlign;
        const float crossAt = crossStart + (crossInner - cross) * crossAlign;
        if (axis == 0)
            PlaceChild(*kids[i], at, crossAt);
        else
            PlaceChild(*kids[i], crossAt, at);
        pos += main + share + spacing;
    }
}

// Sums the children's current sizes along the axis and takes the largest across it, so nested
// groups must have their final sizes already.
Vec2 HorizontalOrVerticalLayoutGroup::PreferredAlong(int axis) const {
    const auto kids = LaidOutChildren();
    float main = 0, cross = 0;
    for (auto* k : kids) {
        const Vec2 s = k->size();
        main += On(s, axis);
        cross = std::max(cross, On(s, 1 - axis));
    }
    if (!kids.empty()) main += spacing * static_cast<float>(kids.size() - 1);
    const Vec2 size = axis == 0 ? Vec2{main, cross} : Vec2{cross, main};
    return {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom};
}

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    columns = rows = 0;
    if (count <= 0) return;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        columns = std::max(1, constraintCount);
        // Rounds up, so a partly filled last row counts: 7 children in 3 columns need 3 rows.
        rows = (count + columns - 1) / columns;
        break;
    case Constraint::FixedRowCount:
        rows = std::max(1, constraintCount);
        columns = (count + rows - 1) / rows;
        break;
    case Constraint::Flexible: {
        RectTransform* own = Own();
        const float width = own ? own->size().x - padding.left - padding.right : 0.f;
        const float step = cellSize.x + spacing.x;
        // One spacing is added because n columns have only n - 1 gaps: width 320, cells of 100 and
        // spacing 10 give 330 / 110 = 3. The small extra keeps a rounding error from losing a
        // column that fits exactly, and a step of 0 or less gives one column instead of a division
        // by it.
        int fit = step > 0 ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : 1;
        // Capping at the child count keeps empty columns out of the block, so alignment works on
        // the columns in use.
        columns = std::clamp(fit, 1, count);
        rows = (count + columns - 1) / columns;
        break;
    }
    }
}

void GridLayoutGroup::Apply() {
    RectTransform* own = Own();
    if (!own) return;
    const auto kids = LaidOutChildren();
    const int n = static_cast<int>(kids.size());
    int columns = 0, rows = 0;
    GridShape(n, columns, rows);
    if (n == 0) return;
    const Vec2 ownSize = own->size();
    const float blockW = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float blockH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float startX = padding.left + (ownSize.x - padding.left - padding.right - blockW) * AlignX(childAlignment);
    const float startY = padding.top + (ownSize.y - padding.top - padding.bottom - blockH) * AlignY(childAlignment);
    for (int i = 0; i < n; ++i) {
        const int col = i % columns, row = i / columns;
        RectTransform& k = *kids[static_cast<size_t>(i)];
        k.anchorMin = k.anchorMax = {0, 1};
        // With the anchors joined first, this makes the cell size the child's full size, which
        // PlaceChild then reads back through size().
        k.sizeDelta = cellSize;
        PlaceChild(k, startX + static_cast<float>(col) * (cellSize.x + spacing.x),
                   startY + static_cast<float>(row) * (cellSize.y + spacing.y));
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int columns = 0, rows = 0;
    // In Flexible mode the columns come from the group's current width, so the height returned is
    // that of the grid wrapped at that width.
    GridShape(static_cast<int>(LaidOutChildren().size()), columns, rows);
    const float w = columns > 0 ? static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x : 0.f;
    const float h = rows > 0 ? static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y : 0.f;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void ContentSizeFitter::Apply() {
    auto* rt = GetComponent<RectTransform>();
    auto* group = GetComponent<LayoutGroup>();
    if (!rt || !group) return;
    const Vec2 preferred = group->PreferredSize();
    // An axis whose fit mode is not PreferredSize keeps its current size.
    Vec2 size = rt->size();
    if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
    if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
    rt->SetSize(size);
}

void RebuildLayout(RectTransform& root) {
    std::vector<LayoutGroup*> groups;
    root.gameObject().GetComponentsInChildren<LayoutGroup>(groups, false);
    detail::ApplyLayouts(std::move(groups));
}

namespace detail {
void ApplyLayouts(std::vector<LayoutGroup*> groups) {
    // Innermost first: a group's size fitter must know its nested groups' final sizes.
    std::stable_sort(groups.begin(), groups.end(), [](LayoutGroup* a, LayoutGroup* b) {
        return Depth(a->gameObject()) > Depth(b->gameObject());
    });
    for (auto* g : groups)
        if (g->isActiveAndEnabled()) ApplyGroup(*g);
}
} // namespace detail

} // namespace plat
