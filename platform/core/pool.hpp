#pragma once
// Object pool: instances of templates are spawned, returned and spawned again.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/template.hpp"

namespace plat {

class GameObject;
class Scene;

class Pool {
public:
    explicit Pool(Scene& scene) : scene_(scene) {}

    // An active instance: parent, position and scale are set before its OnEnable runs.
    GameObject& Spawn(const Template& t, Vec3 position, GameObject* parent = nullptr,
                      std::optional<Vec3> scale = std::nullopt);
    // Deactivates the instance and keeps it for the next spawn; kills its tweens and routines.
    // Returning an instance twice, or an object the pool did not make, changes nothing.
    void Despawn(GameObject& object);
    // Makes `count` inactive instances ahead of time.
    void Prefill(const Template& t, int count, GameObject* parent = nullptr);

    bool IsSpawned(const GameObject& object) const;
    size_t FreeCount(const std::string& templateName) const;
    size_t SpawnedCount(const std::string& templateName) const;

private:
    struct Entry {
        Ref<GameObject> object;
        std::string templateName;
        bool spawned;
    };
    Entry* Lookup(const GameObject& object);
    const Entry* Lookup(const GameObject& object) const;
    GameObject& Build(const Template& t, GameObject* parent);

    Scene& scene_;
    std::vector<Entry> entries_;
};

} // namespace plat
