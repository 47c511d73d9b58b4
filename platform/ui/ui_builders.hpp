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

// The nine points of a parent an element can be pinned to.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

// The point as a fraction of the parent's size ((0, 0) bottom-left, (1, 1) top-right).
constexpr Vec2 AnchorPoint(Anchor a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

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

    // The element's own point `at` lies (x, y) from the parent's point `at`: At(TopRight, -18, -18,
    // ...) keeps the element's top-right corner 18 units in from the parent's.
    static RectSpec At(Anchor at, float x, float y, float w, float h) {
        const Vec2 p = AnchorPoint(at);
        return {{x, y}, {w, h}, p, p, p};
    }
    // The element's centre lies (x, y) from the parent's point `at`.
    static RectSpec CentredOn(Anchor at, float x, float y, float w, float h) {
        const Vec2 p = AnchorPoint(at);
        return {{x, y}, {w, h}, p, p, {0.5f, 0.5f}};
    }
    // A band along one edge (Left, Right, Top or Bottom) over the parent's whole length, `thickness`
    // across, its centre line `offset` from that edge (inwards is +x from the left, -x from the right,
    // -y from the top, +y from the bottom).
    static RectSpec Band(Anchor edge, float offset, float thickness) {
        const Vec2 p = AnchorPoint(edge);
        const bool column = p.y == 0.5f;
        if (column) return {{offset, 0}, {thickness, 0}, {p.x, 0}, {p.x, 1}, {0.5f, 0.5f}};
        return {{0, offset}, {0, thickness}, {0, p.y}, {1, p.y}, {0.5f, 0.5f}};
    }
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
