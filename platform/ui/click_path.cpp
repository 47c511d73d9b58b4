/*
 * Tells whether a tap at the centre of a UI element would reach it, using the same hit test as
 * real pointer input but sending no event. Probe resolves the path, rules out elements that cannot
 * be hit, then raycasts; whenever it returns null it has put the reason in the ClickCheck. The
 * list of buttons adds a stricter test: the click must also be handled by the button itself.
 */
#include "platform/ui/click_path.hpp"

#include <sstream>

#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {
namespace {

std::string PointText(Vec2 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

// The element and the object that a tap at its centre would hit (null when something is wrong).
GameObject* Probe(Scene& scene, std::string_view path, ClickCheck& result, GameObject*& element) {
    const std::string name(path);
    element = scene.FindPath(path);
    if (!element) {
        result.error = "no object at " + name;
        return nullptr;
    }
    if (!element->activeInHierarchy()) {
        result.error = name + " is inactive";
        return nullptr;
    }
    auto* rt = element->GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!rt || !canvas) {
        result.error = name + " is not a UI element on a canvas";
        return nullptr;
    }
    result.screenPoint = canvas->CanvasToScreen(rt->CanvasCenter());
    GameObject* hit = RaycastUI(scene, result.screenPoint);
    if (!hit) {
        result.error = "nothing catches input at the centre of " + name + " " + PointText(result.screenPoint);
        return nullptr;
    }
    // A hit on the element's own parent counts as a cover too; only the element and its
    // descendants pass.
    if (hit != element && !hit->IsChildOf(*element)) {
        result.error = name + " is covered by " + hit->Path() + " at " + PointText(result.screenPoint);
        return nullptr;
    }
    return hit;
}

bool ReachesButton(GameObject* hit, const GameObject& button) {
    for (GameObject* o = hit; o; o = o->parent()) {
        // The nearest object with an active click handler decides, as in the dispatch of real
        // clicks, so a handler on a child of the button takes the click away from it.
        for (auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<IPointerClickHandler*>(c.get())) return o == &button;
    }
    return false;
}

} // namespace

ClickCheck CheckClick(Scene& scene, std::string_view path) {
    ClickCheck result;
    GameObject* element = nullptr;
    result.ok = Probe(scene, path, result, element) != nullptr;
    return result;
}

std::vector<std::string> ClickableButtonPaths(Scene& scene) {
    std::vector<std::string> paths;
    for (auto* button : scene.findAll<Button>()) {
        if (!button->IsInteractable()) continue;
        const std::string path = button->gameObject().Path();
        ClickCheck check;
        GameObject* element = nullptr;
        GameObject* hit = Probe(scene, path, check, element);
        // The path is resolved again from text, so the comparison drops a button whose path leads
        // to a different object.
        if (hit && element == &button->gameObject() && ReachesButton(hit, *element)) paths.push_back(path);
    }
    return paths;
}

} // namespace plat
