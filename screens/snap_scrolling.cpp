/*
 * Lays out a row of panels and, on each fixed step, scales them by distance and glides the content
 * to the nearest one. Start fills three parallel vectors, indexed by panel, that FixedUpdate
 * reads; Scrolling sets the drag flag that holds the glide back. The trigger handler separately
 * copies a touched cell's number to the controller.
 */
#include "screens/snap_scrolling.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/utils.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"

// A drag needs inertia back because FixedUpdate switches it off once the list slows or reaches an
// end. Release leaves it on, so the list can coast before it snaps.
void SnapScrolling::Scrolling(bool scroll) {
    isScrolling = scroll;
    if (scroll)
        if (plat::ScrollRect* view = scrollRect.get()) view->inertia = true;
}

// With scaleOffset 2 and panOffset 50, a distance of 125 gives 100 / 125 = 0.8 and a scale of 1.1;
// at 50 the ratio 2 is clamped to 1, giving 1.3, and at 400 the ratio 0.25 is raised to 0.5,
// giving 0.8.
float SnapScrolling::TargetScale(float distance) const {
    if (!(distance > 0)) return 1.3f; // the centred panel (and no NaN from 0 / 0)
    const float ratio = scaleOffset * static_cast<float>(panOffset) / distance;
    return (std::isnan(ratio) ? 0.5f : std::clamp(ratio, 0.5f, 1.f)) + 0.3f;
}

void SnapScrolling::Start() {
    contentRect = GetComponent<plat::RectTransform>();
    const size_t count = panCount > 0 ? static_cast<size_t>(panCount) : 0;
    instPans.assign(count, {});
    pansPos.assign(count, {});
    pansScale.assign(count, {});
    // The vectors are emptied again on failure, because FixedUpdate takes an empty pansPos as its
    // sign to do nothing.
    if (count > 0 && !panPrefab) {
        plat::Log::Error("SnapScrolling on ", gameObject().name(), ": no panel template; no panels made");
        instPans.clear();
        pansPos.clear();
        pansScale.clear();
        return;
    }
    float width = 0;
    for (size_t i = 0; i < count; ++i) {
        plat::GameObject& panel = plat::InstantiateIn(scene(), panPrefab, &gameObject());
        instPans[i] = panel.ref();
        // The first panel stays where it was instantiated and keeps the zero centring position
        // assigned above; its width serves for the whole row.
        if (i == 0) {
            if (const auto* rect = panel.GetComponent<plat::RectTransform>()) width = rect->rect().width;
            continue;
        }
        plat::GameObject* previous = instPans[i - 1].get();
        plat::Vec3& local = panel.transform().localPosition;
        // With width 300, panOffset 20 and the first panel at x 0, the next ones land at 320 and
        // 640, and their centring positions are -320 and -640.
        local.x = (previous ? previous->transform().localPosition.x : 0) + width + static_cast<float>(panOffset);
        local.z = 0;
        pansPos[i] = {-local.x, -local.y};
    }
}

void SnapScrolling::FixedUpdate() {
    if (pansPos.empty() || contentRect == nullptr) return;
    plat::ScrollRect* view = scrollRect.get();
    const float contentX = contentRect->anchoredPosition.x;
    // Centring positions fall from front to back when the spacing is positive, so the front entry
    // is the upper end of the travel and the back entry the lower.
    if (!isScrolling && view && (contentX >= pansPos.front().x || contentX <= pansPos.back().x)) view->inertia = false;

    const float step = plat::Time::fixedDeltaTime();
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < pansPos.size(); ++i) {
        const float distance = std::fabs(contentX - pansPos[i].x);
        if (distance < nearest) {
            nearest = distance;
            selectedPanID = static_cast<int>(i);
        }
        const float target = TargetScale(distance);
        plat::GameObject* panel = i < instPans.size() ? instPans[i].get() : nullptr;
        // Skipped only after the distance test, so a destroyed panel's slot can still be the
        // selected one.
        if (!panel) continue;
        plat::Vec3& scale = panel->transform().localScale;
        const float x = plat::SmoothStep(scale.x, target, scaleSpeed * step);
        const float y = plat::SmoothStep(scale.y, target, scaleSpeed * step);
        scale = {x, y, 0};
        pansScale[i] = {x, y};
    }

    const float speed = view ? std::fabs(view->velocity.x) : 0.f;
    if (speed < kSnapVelocity && !isScrolling && view) view->inertia = false;
    if (speed > kSnapVelocity || isScrolling) return;

    // The index is in range because pansPos isn't empty here, and it was chosen from the same
    // contentX that the glide starts from.
    const float glided = plat::SmoothStep(contentX, pansPos[static_cast<size_t>(selectedPanID)].x, snapSpeed * step);
    contentVector.x = glided;
    contentRect->anchoredPosition = contentVector;
}

void CheckCenter::OnTriggerEnter2D(plat::Collider2D& other) {
    plat::GameObject& cell = other.gameObject();
    if (cell.tag != kCellTag) return;
    const plat::GameObject* first = cell.Child(0);
    const plat::Text* label = first ? first->GetComponent<plat::Text>() : nullptr;
    if (label == nullptr) {
        plat::Log::Error("CheckCenter: cell ", cell.name(), " has no number label");
        return;
    }
    // The parent is brought to the front even when no controller is set.
    if (ScrollPositionController* controller = scroll.get())
        controller->idCell_Center = Core::Util::Utils::GetInt(label->text);
    if (plat::GameObject* parent = cell.parent()) parent->SetAsLastSibling();
}

// Builds a new list on every call; maxCell 3 gives "1", "2" and "3".
std::vector<CellData> SnapScrollManager::UpdateData() {
    std::vector<CellData> cells;
    for (int i = 1; i <= maxCell; ++i) cells.push_back({std::to_string(i)});
    return cells;
}
