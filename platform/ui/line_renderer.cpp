/*
 * Stores a line's points and returns them as given or in world space; each index is checked
 * against the current count, so set the count before the points.
 */
#include "platform/ui/line_renderer.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"

namespace plat {

// A negative count becomes 0 before the cast to size_t, which would otherwise turn it into a huge
// size.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on ", name(), ": no point ", index, " (it has ", positionCount(), ")");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vec3();
}

Vec3 LineRenderer::WorldPosition(int index) const {
    const Vec3 p = GetPosition(index);
    return useWorldSpace ? p : transform().TransformPoint(p);
}

} // namespace plat
