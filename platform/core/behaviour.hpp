#pragma once
// Base of every component: lifecycle callbacks, routines and invoke-by-name.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"

namespace plat {

class GameObject;
class Scene;
class Transform;
namespace detail {
class StepList;
}

class Behaviour : public std::enable_shared_from_this<Behaviour> {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> Ref<T> ref() { return Ref<T>(std::weak_ptr<T>(std::static_pointer_cast<T>(shared_from_this()))); }

    // Engine callbacks. The base Update and FixedUpdate only note that the behaviour has no such
    // step, and the frame loop stops calling it: an override never calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Routines run on this behaviour and end for good when its object goes inactive or is destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Invoke by name: methods are registered once (usually in the constructor or Awake).
    void RegisterMethod(const std::string& method, std::function<void()> fn);
    void Invoke(const std::string& method, float delaySeconds);
    void InvokeRepeating(const std::string& method, float delaySeconds, float periodSeconds);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;
    // Calls a registered method now; false (and a log line) when there is none by that name.
    bool CallMethod(const std::string& method);

    // Points a static instance slot at this behaviour; the slot is cleared when it is destroyed.
    template <class T> void BindStatic(T*& slot) {
        slot = static_cast<T*>(this);
        T** where = &slot;
        staticClearers_.push_back([where, this] {
            if (*where == static_cast<T*>(this)) *where = nullptr;
        });
    }

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;
    friend class detail::StepList;
    GameObject* owner_ = nullptr;
    std::uint64_t order_ = 0; // creation order in its scene, from 1
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool destroyed_ = false;
    bool forgotten_ = false; // its object is being destroyed: its routines and invokes have ended
    bool noUpdate_ = false;      // the base Update ran: there is none
    bool noFixedUpdate_ = false; // the base FixedUpdate ran: there is none
    // Which of the scene's step lists it is on.
    bool inStarts_ = false;
    bool inUpdates_ = false;
    bool inFixedUpdates_ = false;
    std::unordered_map<std::string, std::function<void()>> methods_;
    std::vector<std::function<void()>> staticClearers_;
};

} // namespace plat
