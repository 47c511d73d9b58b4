/*
 * Keeps one entry per built instance: a weak handle, the template's name and whether it is in use.
 * Spawn takes the first free entry with a matching name or builds a new instance, and Despawn
 * marks it free again. Templates that share a name therefore share instances.
 */
#include "platform/core/pool.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"

namespace plat {

GameObject& Pool::Build(const Template& t, GameObject* parent) {
    scene_.BeginConstruction();
    GameObject& object = t.build(scene_);
    object.SetActive(false); // not awake yet: no callbacks
    object.SetParent(parent);
    scene_.EndConstruction(); // Awake only: the instance waits inactive
    entries_.push_back({object.ref(), t.name, false});
    return object;
}

GameObject& Pool::Spawn(const Template& t, Vec3 position, GameObject* parent, std::optional<Vec3> scale) {
    // Forgets instances that no longer exist. This runs before the search because erasing moves
    // entries and would spoil a pointer into the list.
    std::erase_if(entries_, [](const Entry& e) { return !e.object; });
    Entry* entry = nullptr;
    for (auto& e : entries_)
        if (!e.spawned && e.templateName == t.name) {
            entry = &e;
            break;
        }
    GameObject* object = entry ? entry->object.get() : &Build(t, parent);
    // Build appends its entry last and may reallocate the list, so the pointer is fetched only
    // afterwards.
    if (!entry) entry = &entries_.back();
    // The parent comes first because SetPosition converts the world position through it. Without a
    // given scale, a reused instance keeps the one it had.
    object->SetParent(parent);
    object->transform().SetPosition(position);
    if (scale) object->transform().localScale = *scale;
    // Marked before activation, so a Spawn made from an OnEnable cannot pick this same instance.
    entry->spawned = true;
    object->SetActive(true);
    return *object;
}

void Pool::Despawn(GameObject& object) {
    Entry* entry = Lookup(object);
    if (!entry || !entry->spawned) return;
    // Cleared before deactivation, so a second Despawn from an OnDisable returns early.
    entry->spawned = false;
    object.SetActive(false);
    scene_.NotifyRecycled(object);
}

void Pool::Prefill(const Template& t, int count, GameObject* parent) {
    for (int i = 0; i < count; ++i) Build(t, parent);
}

Pool::Entry* Pool::Lookup(const GameObject& object) {
    for (auto& e : entries_)
        if (e.object.get() == &object) return &e;
    return nullptr;
}

const Pool::Entry* Pool::Lookup(const GameObject& object) const { return const_cast<Pool*>(this)->Lookup(object); }

bool Pool::IsSpawned(const GameObject& object) const {
    const Entry* e = Lookup(object);
    return e && e->spawned;
}

size_t Pool::FreeCount(const std::string& templateName) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.object && !e.spawned && e.templateName == templateName;
    }));
}

size_t Pool::SpawnedCount(const std::string& templateName) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.object && e.spawned && e.templateName == templateName;
    }));
}

} // namespace plat
