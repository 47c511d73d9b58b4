#pragma once
// The layout rule of a screen as it is shown now: no two of its active buttons overlap, and every
// text it shows lies inside its canvas (whatever size the screen gives the canvas) and inside the
// panel it is shown on. What a mask (a scroll list's viewport) clips away is not shown: only the
// part inside every masking ancestor counts, and an element wholly outside one is not checked.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace screens_test {

inline constexpr float kLayoutSlack = 0.5f; // canvas units of rounding

inline plat::Rect CanvasRectOf(const plat::GameObject& o) {
    const auto* rect = o.GetComponent<plat::RectTransform>();
    return rect ? rect->CanvasRect() : plat::Rect{};
}

// The part of the element that its masking ancestors let show; none when nothing of it shows.
inline std::optional<plat::Rect> ShownRect(const plat::GameObject& o) {
    plat::Rect shown = CanvasRectOf(o);
    for (const plat::GameObject* up = o.parent(); up; up = up->parent()) {
        const auto* mask = up->GetComponent<plat::RectMask2D>();
        const auto* maskRect = up->GetComponent<plat::RectTransform>();
        if (!mask || !mask->enabled() || !maskRect) continue;
        const plat::Rect m = maskRect->CanvasRect();
        const plat::Vec2 lo{std::max(shown.xMin(), m.xMin()), std::max(shown.yMin(), m.yMin())};
        const plat::Vec2 hi{std::min(shown.xMax(), m.xMax()), std::min(shown.yMax(), m.yMax())};
        if (hi.x - lo.x <= kLayoutSlack || hi.y - lo.y <= kLayoutSlack) return std::nullopt;
        shown = plat::Rect::MinMax(lo, hi);
    }
    return shown;
}

// The panel a text is shown on: its nearest ancestor below the screen's root that draws a
// picture and is no button (a button's caption may stand beside it); none when the text lies on
// the screen itself.
inline const plat::GameObject* PanelOf(const plat::GameObject& text, const plat::GameObject& root) {
    for (const plat::GameObject* up = text.parent(); up && up != &root; up = up->parent()) {
        if (up->GetComponent<plat::Button>()) continue;
        if (const auto* image = up->GetComponent<plat::Image>(); image && image->enabled() && image->color.a > 0) return up;
    }
    return nullptr;
}

inline bool Overlap(const plat::Rect& a, const plat::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > kLayoutSlack && h > kLayoutSlack;
}

inline bool Inside(const plat::Rect& r, plat::Vec2 canvasSize) {
    return r.xMin() >= -kLayoutSlack && r.yMin() >= -kLayoutSlack && r.xMax() <= canvasSize.x + kLayoutSlack &&
           r.yMax() <= canvasSize.y + kLayoutSlack;
}

inline void ExpectLayoutRule(plat::GameObject& root) {
    SCOPED_TRACE(root.Path());
    const auto* rootRect = root.GetComponent<plat::RectTransform>();
    const plat::Canvas* canvas = rootRect ? rootRect->canvas() : nullptr;
    ASSERT_NE(canvas, nullptr) << "a screen lies on a canvas";
    const plat::Vec2 canvasSize = canvas->size();

    std::vector<plat::Button*> buttons;
    root.GetComponentsInChildren<plat::Button>(buttons);
    std::vector<std::pair<plat::Button*, plat::Rect>> live;
    for (plat::Button* b : buttons)
        if (b->isActiveAndEnabled())
            if (const std::optional<plat::Rect> shown = ShownRect(b->gameObject())) live.emplace_back(b, *shown);
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j)
            EXPECT_FALSE(Overlap(live[i].second, live[j].second))
                << live[i].first->gameObject().Path() << " overlaps " << live[j].first->gameObject().Path();

    std::vector<plat::Text*> texts;
    root.GetComponentsInChildren<plat::Text>(texts);
    for (plat::Text* t : texts) {
        if (!t->isActiveAndEnabled() || t->text.empty()) continue;
        const std::optional<plat::Rect> shown = ShownRect(t->gameObject());
        if (!shown) continue;
        const plat::Rect r = *shown;
        EXPECT_TRUE(Inside(r, canvasSize)) << t->gameObject().Path() << " at (" << r.x << ", " << r.y << ", " << r.width << " x "
                                           << r.height << ") on a canvas of " << canvasSize.x << " x " << canvasSize.y;
        if (const plat::GameObject* panel = PanelOf(t->gameObject(), root)) {
            const plat::Rect p = CanvasRectOf(*panel);
            EXPECT_TRUE(r.xMin() >= p.xMin() - kLayoutSlack && r.yMin() >= p.yMin() - kLayoutSlack && r.xMax() <= p.xMax() + kLayoutSlack &&
                        r.yMax() <= p.yMax() + kLayoutSlack)
                << t->gameObject().Path() << " reaches out of its panel " << panel->Path();
        }
    }
}

} // namespace screens_test
