/*
 * Builds UI objects in code. Placement has one path: MakeButton builds on MakeImage, MakeImage and
 * MakeText on MakeRect, and MakeRect and MakeCanvas hand the rectangle to AddRect. The typed
 * builders return the new component, so the caller can go on adjusting it.
 */
#include "platform/ui/ui_builders.hpp"

#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace plat::ui {

RectTransform& AddRect(GameObject& object, const RectSpec& place) {
    // Reuses a rectangle the object already has, so a second call places it anew instead of adding
    // another.
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt) rt = &object.AddComponent<RectTransform>();
    rt->anchorMin = place.anchorMin;
    rt->anchorMax = place.anchorMax;
    rt->pivot = place.pivot;
    rt->sizeDelta = place.size;
    rt->anchoredPosition = place.anchoredPosition;
    // Comes after the last field, so the sync sees the complete placement.
    rt->SyncTransform();
    return *rt;
}

GameObject& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder, float matchWidthOrHeight) {
    GameObject& o = scene.CreateObject(name);
    o.AddComponent<Canvas>().sortingOrder = sortingOrder;
    o.AddComponent<CanvasScaler>().matchWidthOrHeight = matchWidthOrHeight;
    AddRect(o, RectSpec::Stretch());
    return o;
}

GameObject& MakeRect(Scene& scene, GameObject* parent, const std::string& name, const RectSpec& place) {
    GameObject& o = scene.CreateObject(name, parent);
    AddRect(o, place);
    return o;
}

Image& MakeImage(Scene& scene, GameObject* parent, const std::string& name, const RectSpec& place,
                 const std::string& sprite, Color color) {
    GameObject& o = MakeRect(scene, parent, name, place);
    auto& image = o.AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

Text& MakeText(Scene& scene, GameObject* parent, const std::string& name, const RectSpec& place,
               const std::string& text, int fontSize) {
    GameObject& o = MakeRect(scene, parent, name, place);
    auto& label = o.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    return label;
}

Button& MakeButton(Scene& scene, GameObject* parent, const std::string& name, const RectSpec& place,
                   const std::string& label, const std::string& sprite) {
    Image& image = MakeImage(scene, parent, name, place, sprite);
    auto& button = image.gameObject().AddComponent<Button>();
    button.targetGraphic = &image;
    // An empty label makes no child at all, so a search for "Text" under such a button finds
    // nothing. Text turns its raycastTarget off, so the stretched label leaves clicks to the
    // image.
    if (!label.empty()) MakeText(scene, &image.gameObject(), "Text", RectSpec::Stretch(), label);
    return button;
}

} // namespace plat::ui
