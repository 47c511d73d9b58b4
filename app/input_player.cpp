#include "app/input_player.hpp"

#include "app/readable_text.hpp"
#include "platform/core/convert.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/click_path.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/screen.hpp"

namespace app {

plat::Vec2 ReferenceToScreen(plat::Scene& scene, plat::Vec2 reference) {
    if (auto* scaler = scene.find<plat::CanvasScaler>()) return scaler->CanvasToScreen(reference);
    return reference * (static_cast<float>(plat::Screen::height()) / 720.f);
}

bool InputPlayer::QueueDue(plat::Scene& scene, plat::Micros frameTime, std::string& error) {
    auto& input = scene.Extension<plat::InputSystem>();
    while (next_ < events_.size() && plat::SecondsToMicros(events_[next_].seconds) <= frameTime) {
        const InputEvent& e = events_[next_++];
        if (e.kind == InputEvent::Kind::Click) {
            const plat::ClickCheck check = plat::CheckClick(scene, e.path);
            if (!check.ok) {
                // The reason repeats parts of the path: cut to a longer length.
                error = "input line " + std::to_string(e.line) + ": click " + Readable(e.path) + ": " +
                        Readable(check.error, 3 * kEchoChars);
                return false;
            }
            plat::Log::Info("input line ", e.line, ": click ", Readable(e.path));
            // The input system applies one press or release per frame: the up lands a frame later.
            input.PointerDown(check.screenPoint);
            input.PointerUp(check.screenPoint);
            continue;
        }
        const plat::Vec2 p = ReferenceToScreen(scene, {e.x, e.y});
        switch (e.kind) {
        case InputEvent::Kind::Tap:
            input.PointerDown(p);
            input.PointerUp(p);
            break;
        case InputEvent::Kind::Down: input.PointerDown(p); break;
        case InputEvent::Kind::Up:
            input.PointerMove(p); // a release elsewhere than the press drags there first
            input.PointerUp(p);
            break;
        case InputEvent::Kind::Click: break;
        }
    }
    return true;
}

} // namespace app
