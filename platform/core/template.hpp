#pragma once
// Templates are named builder functions that make an object tree with its references wired.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/math.hpp"

namespace plat {

class GameObject;
class Scene;

struct Template {
    std::string name;
    std::function<GameObject&(Scene&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds a copy at a world position and rotation (degrees); at the scene root without a parent.
// Its behaviours get Awake and OnEnable before this returns, Start in their first frame.
GameObject& Instantiate(Scene& scene, const Template& t, Vec3 position, float rotation = 0,
                        GameObject* parent = nullptr);

// Templates by resource path, for code that makes objects from a path ("effects/spark"). One per
// scene (scene.Extension<TemplateLibrary>()); registering a path again replaces its template.
class TemplateLibrary {
public:
    explicit TemplateLibrary(Scene&) {}
    void Register(std::string path, Template t);
    // The template at `path`, or null.
    const Template* Find(std::string_view path) const;

private:
    std::map<std::string, Template, std::less<>> templates_;
};

// Builds a copy under `parent` (at the scene root without one), keeping the local placement the
// template gives it.
GameObject& InstantiateIn(Scene& scene, const Template& t, GameObject* parent);

} // namespace plat
