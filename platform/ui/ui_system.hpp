#pragma once
// The per-scene UI bookkeeping: which cameras, canvases, rectangles, layout groups, scroll views and
// colliders exist, and the once-per-frame work in Phase::Late (layouts, then scroll views, then the
// transform sync of every rectangle).
#include <algorithm>
#include <vector>

namespace plat {

class Scene;
class Camera;
class Canvas;
class RectTransform;
class LayoutGroup;
class ScrollRect;
class Collider2D;

class UiSystem {
public:
    explicit UiSystem(Scene& scene);

    template <class T> static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T> static void Remove(std::vector<T*>& list, T* item) { std::erase(list, item); }

    // Each in order of Awake.
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;
    std::vector<RectTransform*> rects;
    std::vector<LayoutGroup*> layouts;
    std::vector<ScrollRect*> scrollRects;
    std::vector<Collider2D*> colliders;

    void LateFrame();

private:
    Scene& scene_;
};

// The scene's UI system, made on first use; null only while no scene exists.
UiSystem& UiOf(Scene& scene);
// Without making one (for OnDestroy during teardown).
UiSystem* FindUi(Scene& scene);

} // namespace plat
