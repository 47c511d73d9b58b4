#pragma once
// The generic scene singleton under the audio banks: Instance() finds the one T of the current
// scene, or makes an object "(singleton) <T's name>" carrying a fresh T. A made bank has no
// source and no clips, so whatever it is asked to play stays silent.
//
// The instance is a weak handle, so it reads as none once its object is gone (a scene teardown
// included) and the next scene finds or makes its own.
#include <mutex>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/scene.hpp"

namespace Core::Model {

template <class T> class Singleton : public plat::Behaviour {
public:
    // Set when the instance is destroyed; nothing reads it.
    static inline bool applicationIsQuitting = false;

    static T* Instance() {
        std::lock_guard<std::mutex> guard(_lock);
        if (!_instance) {
            plat::Scene* scene = plat::Scene::Current();
            if (!scene) return nullptr;
            if (T* found = scene->find<T>()) _instance = found->template ref<T>();
            if (scene->findAll<T>().size() < 2 && !_instance) {
                plat::GameObject& holder = scene->CreateObject(std::string("(singleton) ") + T::kTypeName);
                _instance = holder.AddComponent<T>().template ref<T>();
            }
        }
        return _instance.get();
    }

    void OnDestroy() override {
        if (_instance.get() == static_cast<T*>(this)) _instance.reset();
        applicationIsQuitting = true;
    }

private:
    static inline plat::Ref<T> _instance;
    static inline std::mutex _lock;
};

} // namespace Core::Model
