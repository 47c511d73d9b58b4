#pragma once
// The layout rule of a screen as it is shown now: no two of its active buttons overlap, and every
// text it shows lies inside its canvas (whatever size the screen gives the canvas).
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace screens_test {

inline constexpr float kLayoutSlack = 0.5f; // canvas units of rounding

inline plat::Rect CanvasRectOf(const plat::GameObject& o) {
    const auto* rect = o.GetComponent<plat::RectTransform>();
    return rect ? rect->CanvasRect() : plat::Rect{};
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
    std::vector<plat::Button*> live;
    for (plat::Button* b : buttons)
        if (b->isActiveAndEnabled()) live.push_back(b);
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j)
            EXPECT_FALSE(Overlap(CanvasRectOf(live[i]->gameObject()), CanvasRectOf(live[j]->gameObject())))
                << live[i]->gameObject().Path() << " overlaps " << live[j]->gameObject().Path();

    std::vector<plat::Text*> texts;
    root.GetComponentsInChildren<plat::Text>(texts);
    for (plat::Text* t : texts) {
        if (!t->isActiveAndEnabled() || t->text.empty()) continue;
        const plat::Rect r = CanvasRectOf(t->gameObject());
        EXPECT_TRUE(Inside(r, canvasSize)) << t->gameObject().Path() << " at (" << r.x << ", " << r.y << ", " << r.width << " x "
                                           << r.height << ") on a canvas of " << canvasSize.x << " x " << canvasSize.y;
    }
}

} // namespace screens_test
