#pragma once
// Horizontal lists of panels that snap to the panel nearest the centre, and numbered cells that
// report which one passes a centre marker. Scene components that no screen of the game uses yet.
//
// SnapScrolling sits on the scrolled content. In its first frame it makes `panCount` panels from
// the template under the content, each one the template's width plus `panOffset` right of the one
// before, and remembers for each the content position that centres it (the negated panel
// position). Every fixed step it:
//  1. switches the scroll view's inertia off when, not dragged, the content is at or past an end;
//  2. picks the panel nearest the centre (ties keep the lower index) and eases every panel's scale
//     toward clamp(scaleOffset x panOffset / distance, 0.5, 1) + 0.3 (1.3 at no distance);
//  3. switches inertia off below a speed of 400 when not dragged; above 400, or while dragged,
//     it stops here;
//  4. glides the content toward the nearest panel's centring position (its y becomes 0).
// Eases are smooth steps by the speed factor times the fixed step. With no panels it does nothing.
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/template.hpp"
#include "platform/ui/physics2d.hpp"

namespace plat {
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace plat

class SnapScrolling : public plat::Behaviour {
public:
    // Speeds at or below which a released list snaps.
    static constexpr float kSnapVelocity = 400;

    int panCount = 0;
    int panOffset = 0;
    float snapSpeed = 0;
    float scaleOffset = 0;
    float scaleSpeed = 0;
    plat::Template panPrefab; // its width is the width of its rectangle
    plat::Ref<plat::ScrollRect> scrollRect;

    std::vector<plat::Ref<plat::GameObject>> instPans;
    std::vector<plat::Vec2> pansPos;
    std::vector<plat::Vec2> pansScale;
    plat::RectTransform* contentRect = nullptr; // this object's own rectangle, from the first frame
    plat::Vec2 contentVector;
    int selectedPanID = 0;
    bool isScrolling = false;

    // The scroll view's drag began (true) or ended (false); a drag switches inertia on.
    void Scrolling(bool scroll);

    // The scale a panel eases toward at this distance from the centre (1.3 at none).
    float TargetScale(float distance) const;

    void Start() override;
    void FixedUpdate() override;
};

// The scroll position controller of a snapping list view: the number of the cell at its centre.
class ScrollPositionController : public plat::Behaviour {
public:
    int idCell_Center = 0;
};

// A centre marker: a cell (an object tagged "cell") touching it becomes the controller's centre
// cell, the number written in its first child's text, and its parent is drawn above its siblings.
class CheckCenter : public plat::Behaviour, public plat::ITriggerHandler2D {
public:
    static constexpr const char* kCellTag = "cell";

    plat::Ref<ScrollPositionController> scroll;

    void OnTriggerEnter2D(plat::Collider2D& other) override;
};

struct CellData {
    std::string Message;
};

// Forms the records of the numbered cells 1 to maxCell, each time it is enabled.
class SnapScrollManager : public plat::Behaviour {
public:
    int maxCell = 0;

    // The records, "1" to maxCell (none when maxCell is below 1).
    std::vector<CellData> UpdateData();

    void OnEnable() override { UpdateData(); }
};
