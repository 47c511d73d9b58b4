/*
 * Turns queued pointer presses, moves and releases into events on UI objects, and answers polling
 * reads about the same pointer. Queueing only stores the input; ApplyFrame drains it in the
 * scene's Input phase and sends the events from there. A hit test finds the topmost object under
 * the point, and the handler is then searched from that object upward. The targets found at the
 * press are kept until the release, so a drag stays with its object even when the pointer leaves
 * it. The static reads see the flags left by the latest ApplyFrame of the current scene.
 */
#include "platform/ui/input.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"

namespace plat {
namespace {

// --- hit testing ---

bool CatchesInput(const GameObject& o) {
    for (auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) return true;
        // A Selectable catches input whatever its interactable flag says, so a switched-off button
        // still covers what lies beneath it.
        if (dynamic_cast<const Selectable*>(c.get())) return true;
    }
    return false;
}

bool StopsRaycasts(const GameObject& o) {
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->blocksRaycasts) return true;
    return false;
}

// Visits the subtree topmost first: later children before earlier ones, children before their parent.
bool Visit(GameObject& o, Vec2 point, std::vector<GameObject*>& out, bool firstOnly) {
    // Testing only the object's own active flag is enough, since the walk starts at an active
    // canvas and turns back at the first inactive object.
    if (!o.activeSelf() || o.destroyed() || StopsRaycasts(o)) return false;
    auto* rt = o.GetComponent<RectTransform>();
    bool inside = false;
    bool insideKnown = false;
    if (auto* mask = o.GetComponent<RectMask2D>(); mask && mask->enabled() && rt) {
        inside = rt->CanvasRect().Contains(point);
        insideKnown = true; // a mask clips to its box, as the renderer does
        if (!inside) return false; // clipped: neither the element nor its children are there
    }
    const auto children = o.children();
    // With firstOnly the first hit ends the whole walk. Otherwise the children's results are
    // ignored and the walk goes on collecting into out.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Visit(**it, point, out, firstOnly) && firstOnly) return true;
    if (rt && CatchesInput(o)) {
        if (!insideKnown) inside = rt->ContainsCanvasPoint(point);
        if (inside) {
            out.push_back(&o);
            return true;
        }
    }
    return false;
}

// Sibling indexes from the root: orders objects as a depth-first walk of the scene would.
std::vector<int> ScenePosition(const GameObject& o) {
    std::vector<int> path;
    // The path compares lexicographically, and a parent is a prefix of its children: {0, 2} sorts
    // before {0, 2, 1}, which sorts before {1}.
    for (const GameObject* p = &o; p; p = p->parent()) path.push_back(p->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// A nested canvas is already visited as part of its outer canvas's subtree; listing it as well
// would report its objects twice.
bool IsOutermostCanvas(const Canvas& c) {
    for (const GameObject* p = c.gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

// Active outermost canvases, bottom first.
std::vector<Canvas*> CanvasesBottomFirst(Scene& scene) {
    std::vector<Canvas*> list;
    for (auto* c : UiSystem::Live(scene, &UiSystem::canvases))
        if (c->isActiveAndEnabled() && !c->gameObject().destroyed() && IsOutermostCanvas(*c)) list.push_back(c);
    std::vector<std::pair<Canvas*, std::vector<int>>> keyed;
    for (auto* c : list) keyed.emplace_back(c, ScenePosition(c->gameObject()));
    // Position only breaks ties: canvases with order 0 at {3}, order 0 at {1} and order 5 at {0}
    // come out as {1}, {3}, {0}.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
        return a.second < b.second;
    });
    list.clear();
    for (auto& k : keyed) list.push_back(k.first);
    return list;
}

// Walks the canvases from the top down, converting the point for each one because their scales can
// differ. Hits therefore come out topmost first.
std::vector<GameObject*> Raycast(Scene& scene, Vec2 screen, bool firstOnly) {
    std::vector<GameObject*> out;
    const auto canvases = CanvasesBottomFirst(scene);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (Visit((*it)->gameObject(), (*it)->ScreenToCanvas(screen), out, firstOnly) && firstOnly) break;
    }
    return out;
}

// --- dispatch ---

template <class I> bool HasHandler(const GameObject& o) {
    for (auto& c : o.components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// The object itself or its nearest ancestor with an active handler of that kind.
template <class I> GameObject* FindHandler(GameObject* o) {
    // Starts at the object that was hit, so a tap on a label inside a button resolves to the
    // button. An object whose handlers are all disabled is passed over.
    for (; o; o = o->parent())
        if (HasHandler<I>(*o)) return o;
    return nullptr;
}

// Calls every active handler of that kind on the object.
template <class I, class F> void Send(Scene& scene, GameObject* o, F&& fn) {
    // A null target is accepted, so callers can pass the result of a failed lookup straight in.
    if (!o || o->destroyed()) return;
    const auto components = o->components(); // a handler may add components
    for (auto& c : components) {
        // Tested just before each call, so a component disabled by an earlier handler no longer
        // gets the event.
        if (!c->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<I*>(c.get())) scene.SafeCall(o, "pointer event", [&] { fn(*handler); });
    }
}

// Null when there is no current scene or it has no InputSystem; the static reads then fall back to
// their defaults.
InputSystem* CurrentInput() {
    Scene* scene = Scene::Current();
    return scene ? scene->FindExtension<InputSystem>() : nullptr;
}

} // namespace

GameObject* RaycastUI(Scene& scene, Vec2 screen) {
    auto hits = Raycast(scene, screen, true);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<GameObject*> RaycastUIAll(Scene& scene, Vec2 screen) { return Raycast(scene, screen, false); }

bool IsPointerOverUI(Scene& scene) {
    auto* input = scene.FindExtension<InputSystem>();
    return input && input->pointerOverUI();
}

bool IsPointerOverUI() {
    auto* input = CurrentInput();
    return input && input->pointerOverUI();
}

InputSystem::InputSystem(Scene& scene) : scene_(scene) {
    // The handler captures this, so the object must stay alive at the same address for as long as
    // the scene runs its Input phase.
    scene_.AddPhaseHandler(Phase::Input, [this] { ApplyFrame(); });
}

void InputSystem::PointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen}); }
void InputSystem::PointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen}); }
void InputSystem::PointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen}); }

void InputSystem::ApplyFrame() {
    downFrame_ = upFrame_ = movedFrame_ = false;
    // Taken before the queue is applied and not cleared by ApplyUp, so the touch is still reported
    // during the frame of its release and disappears in the next one.
    touchActive_ = held_;
    hovered_.reset();
    // Tested again each frame while held, because the UI can move under a pointer that stays
    // still.
    if (held_)
        if (GameObject* over = RaycastUI(scene_, position_)) hovered_ = over->ref();
    bool transition = false; // one press or release per frame
    while (!queue_.empty()) {
        const Queued e = queue_.front();
        // Leaves the second transition and everything behind it for the next frame, so polling
        // code cannot miss a short tap. For a queue of Down, Move, Up, the first frame applies
        // Down and Move and the second applies Up.
        if (e.kind != Kind::Move && transition) break;
        queue_.pop_front();
        switch (e.kind) {
        case Kind::Down:
            if (held_) {
                ApplyMove(e.position); // a second press without a release: the pointer just moves
            } else {
                ApplyDown(e.position);
                transition = true;
            }
            break;
        case Kind::Up:
            if (held_) {
                ApplyUp(e.position);
                transition = true;
            } else {
                ApplyMove(e.position);
            }
            break;
        case Kind::Move: ApplyMove(e.position); break;
        }
    }
}

PointerEvent InputSystem::MakeEvent(Vec2 p) {
    PointerEvent e;
    e.position = p;
    e.pressPosition = pressPosition_;
    // Measured from the last event's position, so the event must be built before
    // lastEventPosition_ is updated.
    e.delta = p - lastEventPosition_;
    e.pressed = pressTarget_.get();
    return e;
}

void InputSystem::ApplyDown(Vec2 p) {
    held_ = true;
    downFrame_ = true;
    touchActive_ = true;
    position_ = pressPosition_ = lastEventPosition_ = p;
    dragging_ = false;
    clickEligible_ = true;

    GameObject* hit = RaycastUI(scene_, p);
    hovered_ = hit ? hit->ref() : Ref<GameObject>();
    // The three handlers are looked up separately since they may sit on different objects: in a
    // scrolling list, the click can belong to a button and the drag to the list around it.
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    GameObject* drag = FindHandler<IDragHandler>(hit);
    // Without a down handler the click target counts as the pressed object, so events still name
    // it in e.pressed.
    GameObject* press = down ? down : click;
    pressTarget_ = press ? press->ref() : Ref<GameObject>();
    clickTarget_ = click ? click->ref() : Ref<GameObject>();
    dragTarget_ = drag ? drag->ref() : Ref<GameObject>();

    // Built after pressTarget_ is set, because MakeEvent reads it.
    const PointerEvent e = MakeEvent(p);
    Send<IInitializePotentialDragHandler>(scene_, drag, [&](auto& h) { h.OnInitializePotentialDrag(e); });
    Send<IPointerDownHandler>(scene_, down, [&](auto& h) { h.OnPointerDown(e); });
}

void InputSystem::ApplyMove(Vec2 p) {
    // Keeps movedFrame_ false for a repeated position, so GetTouch reports Stationary.
    if (p == position_) return;
    position_ = p;
    movedFrame_ = true;
    if (!held_) {
        lastEventPosition_ = p;
        return;
    }
    GameObject* over = RaycastUI(scene_, p);
    hovered_ = over ? over->ref() : Ref<GameObject>();
    GameObject* drag = dragTarget_.get();
    // The distance is taken from the press, not from the previous move, so small steps add up:
    // with a threshold of 10, three steps of 4 in one direction start the drag at the third.
    if (!dragging_ && drag && Length(p - pressPosition_) >= dragThreshold) {
        dragging_ = true;
        const PointerEvent e = MakeEvent(p);
        Send<IBeginDragHandler>(scene_, drag, [&](auto& h) { h.OnBeginDrag(e); });
        GameObject* press = pressTarget_.get();
        // When one object handles both press and drag, it keeps its press and can still receive a
        // click at the end.
        if (press != drag) {
            // The drag takes the press over: the pressed element lets go and no click follows.
            Send<IPointerUpHandler>(scene_, press, [&](auto& h) { h.OnPointerUp(e); });
            pressTarget_.reset();
            clickEligible_ = false;
        }
    }
    // Also runs in the call that began the drag, so OnBeginDrag is followed at once by an OnDrag
    // with the same delta.
    if (dragging_) {
        const PointerEvent e = MakeEvent(p);
        Send<IDragHandler>(scene_, dragTarget_.get(), [&](auto& h) { h.OnDrag(e); });
    }
    lastEventPosition_ = p;
}

void InputSystem::ApplyUp(Vec2 p) {
    // The last stretch is applied as a move while still held, so the release itself can cross the
    // threshold and start a drag. It also brings lastEventPosition_ up to p, which leaves the
    // release event with a zero delta.
    ApplyMove(p);
    held_ = false;
    upFrame_ = true;
    GameObject* hit = RaycastUI(scene_, p);
    hovered_ = hit ? hit->ref() : Ref<GameObject>();
    const PointerEvent e = MakeEvent(p);
    Send<IPointerUpHandler>(scene_, pressTarget_.get(), [&](auto& h) { h.OnPointerUp(e); });
    GameObject* click = clickTarget_.get();
    // The release must resolve to the same click handler as the press. Pressing a button's label
    // and releasing over its icon clicks; releasing outside the button does not.
    if (clickEligible_ && click && FindHandler<IPointerClickHandler>(hit) == click)
        Send<IPointerClickHandler>(scene_, click, [&](auto& h) { h.OnPointerClick(e); });
    if (dragging_) Send<IEndDragHandler>(scene_, dragTarget_.get(), [&](auto& h) { h.OnEndDrag(e); });
    // Cleared only after up, click and end-drag are sent, as those calls read this state.
    dragging_ = false;
    clickEligible_ = false;
    pressTarget_.reset();
    clickTarget_.reset();
    dragTarget_.reset();
}

// --- static reads ---

int Input::touchCount() {
    auto* input = CurrentInput();
    return input && input->touchActive_ ? 1 : 0;
}

Input::Touch Input::GetTouch(int index) {
    auto* input = CurrentInput();
    Touch t;
    // A wrong index or a missing touch is logged and answered with an Ended touch, so callers
    // should check touchCount first.
    if (!input || !input->touchActive_ || index != 0) {
        Log::Error("Input::GetTouch(", index, "): no such touch");
        if (input) t.position = input->position_;
        t.phase = Touch::Ended;
        return t;
    }
    t.position = input->position_;
    // Began and Ended are tested before Moved, because a press or release can share its frame with
    // a move. The two never meet, as ApplyFrame applies one transition per frame.
    if (input->downFrame_)
        t.phase = Touch::Began;
    else if (input->upFrame_)
        t.phase = Touch::Ended;
    else if (input->movedFrame_)
        t.phase = Touch::Moved;
    else
        t.phase = Touch::Stationary;
    return t;
}

Vec2 Input::mousePosition() {
    auto* input = CurrentInput();
    return input ? input->position_ : Vec2{};
}

bool Input::GetMouseButtonDown(int button) {
    auto* input = CurrentInput();
    return button == 0 && input && input->downFrame_;
}

bool Input::GetMouseButton(int button) {
    auto* input = CurrentInput();
    // Already false in the frame of the release, while touchCount still gives 1 there.
    return button == 0 && input && input->held_;
}

bool Input::GetMouseButtonUp(int button) {
    auto* input = CurrentInput();
    return button == 0 && input && input->upFrame_;
}

} // namespace plat
