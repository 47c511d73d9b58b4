#include "platform/core/template.hpp"

#include "platform/core/scene.hpp"

namespace plat {

GameObject& Instantiate(Scene& scene, const Template& t, Vec3 position, float rotation, GameObject* parent) {
    scene.BeginConstruction();
    GameObject& object = t.build(scene);
    object.SetParent(parent);
    object.transform().SetPosition(position);
    object.transform().localRotation = rotation;
    scene.EndConstruction();
    return object;
}

GameObject& InstantiateIn(Scene& scene, const Template& t, GameObject* parent) {
    scene.BeginConstruction();
    GameObject& object = t.build(scene);
    object.SetParent(parent);
    scene.EndConstruction();
    return object;
}

} // namespace plat
