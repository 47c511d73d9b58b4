/*
 * Builds object trees from templates inside a construction bracket, so that their callbacks wait
 * until the tree is parented, and looks templates up by path.
 */
#include "platform/core/template.hpp"

#include "platform/core/scene.hpp"

namespace plat {

GameObject& Instantiate(Scene& scene, const Template& t, Vec3 position, float rotation, GameObject* parent) {
    scene.BeginConstruction();
    GameObject& object = t.build(scene);
    object.SetParent(parent);
    // Set after the parent, because the position is meant in world space.
    object.transform().SetPosition(position);
    object.transform().localRotation = rotation;
    scene.EndConstruction();
    return object;
}

void TemplateLibrary::Register(std::string path, Template t) { templates_[std::move(path)] = std::move(t); }

const Template* TemplateLibrary::Find(std::string_view path) const {
    const auto it = templates_.find(path);
    // An entry with an empty build function counts as missing.
    return it != templates_.end() && it->second ? &it->second : nullptr;
}

GameObject& InstantiateIn(Scene& scene, const Template& t, GameObject* parent) {
    scene.BeginConstruction();
    GameObject& object = t.build(scene);
    object.SetParent(parent);
    scene.EndConstruction();
    return object;
}

} // namespace plat
