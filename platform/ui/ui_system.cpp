/*
 * Does a scene's UI work late in each frame. Rectangles are synced last, so they pick up what
 * layouts and scroll views changed.
 */
#include "platform/ui/ui_system.hpp"

#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"

namespace plat {

UiSystem::UiSystem(Scene& scene) : scene_(scene) {
    scene_.AddPhaseHandler(Phase::Late, [this] { LateFrame(); });
}

void UiSystem::LateFrame() {
    // Indexes, not iterators: a callback may add elements (removal waits for the end of the frame).
    scene_.SafeCall(nullptr, "layout", [&] { detail::ApplyLayouts(layouts); });
    const float dt = Time::unscaledDeltaTime();
    // The size is read again on each pass, so a view added by a callback is stepped in this frame
    // too.
    for (size_t i = 0; i < scrollRects.size(); ++i) {
        ScrollRect* view = scrollRects[i];
        if (view->isActiveAndEnabled()) scene_.SafeCall(&view->gameObject(), "scroll view", [&] { view->LateStep(dt); });
    }
    // A copy, so the loop does not depend on the scene's own list.
    const auto roots = scene_.roots();
    for (auto* root : roots) SyncRectTree(*root);
}

UiSystem& UiOf(Scene& scene) { return scene.Extension<UiSystem>(); }
UiSystem* FindUi(Scene& scene) { return scene.FindExtension<UiSystem>(); }

} // namespace plat
