#pragma once
// Plays the --input events into the scene at their times: each event is queued on the scene's
// InputSystem just before the first frame whose time reaches it, so that frame's input phase sees it.
#include <string>
#include <vector>

#include "app/input_script.hpp"
#include "platform/core/math.hpp"
#include "platform/core/time.hpp"

namespace plat {
class Scene;
}

namespace app {

class InputPlayer {
public:
    explicit InputPlayer(std::vector<InputEvent> events) : events_(std::move(events)) {}

    // Queues every event due by `frameTime` (the unscaled time the coming frame reaches). A click
    // whose element is missing or covered stops here: false, with `error` naming the line.
    bool QueueDue(plat::Scene& scene, plat::Micros frameTime, std::string& error);
    bool done() const { return next_ >= events_.size(); }
    // When the last event is due (0 without events).
    double lastSeconds() const { return events_.empty() ? 0 : events_.back().seconds; }

private:
    std::vector<InputEvent> events_;
    size_t next_ = 0;
};

// A point of the 1280 x 720 reference canvas as a screen point, through the scene's canvas scaler.
plat::Vec2 ReferenceToScreen(plat::Scene& scene, plat::Vec2 reference);

} // namespace app
