#pragma once
// The per-scene UI bookkeeping: which cameras, canvases, layout groups, scroll views and colliders
// exist, and the once-per-frame work in Phase::Late (layouts, then scroll views, then the transform
// sync of every active rectangle).
#include <algorithm>
#include <vector>

#include "platform/core/scene.hpp"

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
    std::vector<LayoutGroup*> layouts;
    std::vector<ScrollRect*> scrollRects;
    std::vector<Collider2D*> colliders;
    struct Contact {
        Collider2D* a;
        Collider2D* b;
    };
    std::vector<Contact> contacts;
    void ForgetContacts(const Collider2D* c) {
        std::erase_if(contacts, [c](const Contact& k) { return k.a == c || k.b == c; });
    }

    void LateFrame();

    // The components of a kind as listed above; before the scene has loaded (nothing is awake yet)
    // a search of the whole scene, so a scene can be queried as soon as it is built.
    template <class T> static std::vector<T*> Live(Scene& scene, std::vector<T*> UiSystem::*list) {
        if (!scene.loaded()) return scene.findAll<T>();
        UiSystem* ui = scene.FindExtension<UiSystem>();
        return ui ? ui->*list : std::vector<T*>{};
    }

private:
    Scene& scene_;
};

// The scene's UI system, made on first use.
UiSystem& UiOf(Scene& scene);
// Without making one (for OnDestroy during teardown).
UiSystem* FindUi(Scene& scene);

} // namespace plat
