#pragma once
// Builders for UI trees in tests and in the app's scene assembly.
#include <string>

#include "platform/core/math.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {

class Scene;
class GameObject;
class Canvas;
class Image;
class Text;
class Button;

namespace ui {

// Where an element sits in its parent.
struct RectSpec {
    Vec2 anchoredPosition;
    Vec2 size{100, 100}; // sizeDelta
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    // Centred on the parent's centre, offset by (x, y).
    static RectSpec Centered(float x, float y, float w, float h) { return {{x, y}, {w, h}}; }
    // Bottom-left corner at (x, y) from the parent's bottom-left corner.
    static RectSpec BottomLeft(float x, float y, float w, float h) {
        return {{x, y}, {w, h}, {0, 0}, {0, 0}, {0, 0}};
    }
    // Fills the parent.
    static RectSpec Stretch() { return {{0, 0}, {0, 0}, {0, 0}, {1, 1}}; }
};

RectTransform& AddRect(GameObject& object, const RectSpec& place = {});
// A canvas with a scaler on the 1280 x 720 reference resolution.
GameObject& MakeCanvas(Scene& scene, const std::string& name = "Canvas", int sortingOrder = 0,
                       float matchWidthOrHeight = 0.5f);
GameObject& MakeRect(Scene& scene, GameObject* parent, const std::string& name, const RectSpec& place = {});
Image& MakeImage(Scene& scene, GameObject* parent, const std::string& name, const RectSpec& place = {},
                 const std::string& sprite = "", Color color = {});
Text& MakeText(Scene& scene, GameObject* parent, const std::string& name, const RectSpec& place,
               const std::string& text, int fontSize = 28);
// An image with a button and a stretched label child named "Text" (the label is empty when `label` is).
Button& MakeButton(Scene& scene, GameObject* parent, const std::string& name, const RectSpec& place,
                   const std::string& label = "", const std::string& sprite = "");

} // namespace ui
} // namespace plat
