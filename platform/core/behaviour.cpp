/*
 * Forwards a component's calls to its object and its scene, keeping just state flags and a table
 * of named methods itself. Routines and timed invokes go to the scene's scheduler together with
 * this behaviour, so they are tied to it. Nearly everything here reaches through the owner
 * pointer, so the behaviour must belong to an object first.
 */
#include "platform/core/behaviour.hpp"

#include "platform/core/convert.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"

namespace plat {

Behaviour::~Behaviour() = default;

// Without an owner there is no scene list to leave, so just the flag is set.
void Behaviour::Update() {
    noUpdate_ = true;
    if (owner_) scene().updates_.Remove(*this);
}

void Behaviour::FixedUpdate() {
    noFixedUpdate_ = true;
    if (owner_) scene().fixedUpdates_.Remove(*this);
}

Transform& Behaviour::transform() const { return owner_->transform(); }
Scene& Behaviour::scene() const { return owner_->scene(); }
const std::string& Behaviour::name() const { return owner_->name(); }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake or after destruction the flag changes but the scene is not told.
    if (!awoken_ || destroyed_) return;
    // Enabling under an inactive object stops at the flag; disabling is passed on whatever the
    // object's state.
    if (value && owner_->activeInHierarchy())
        scene().EnableBehaviour(*this);
    else if (!value)
        scene().DisableBehaviour(*this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return scene().routines().Start(*this, std::move(routine)); }
void Behaviour::StopCoroutine(RoutineHandle handle) { scene().routines().Stop(handle); }
void Behaviour::StopAllCoroutines() { scene().routines().StopAll(*this); }

// Registering a name again replaces its function.
void Behaviour::RegisterMethod(const std::string& method, std::function<void()> fn) { methods_[method] = std::move(fn); }

void Behaviour::Invoke(const std::string& method, float delaySeconds) {
    scene().routines().ScheduleInvoke(*this, method, SecondsToMicros(delaySeconds), 0);
}

void Behaviour::InvokeRepeating(const std::string& method, float delaySeconds, float periodSeconds) {
    const Micros period = SecondsToMicros(periodSeconds);
    // Tests the rounded period: 0.0000004 s is 0.4 µs, becomes 0 and is reported too.
    if (period <= 0) Log::Error("InvokeRepeating(", method, ") on ", name(), ": period must be positive; invoked once");
    scene().routines().ScheduleInvoke(*this, method, SecondsToMicros(delaySeconds), period);
}

void Behaviour::CancelInvoke(const std::string& method) { scene().routines().CancelInvoke(*this, &method); }
void Behaviour::CancelInvoke() { scene().routines().CancelInvoke(*this, nullptr); }
bool Behaviour::IsInvoking(const std::string& method) const { return scene().routines().IsInvoking(*this, method); }

// True means the name was found, whatever happened inside the call.
bool Behaviour::CallMethod(const std::string& method) {
    auto it = methods_.find(method);
    if (it == methods_.end()) {
        Log::Error("no method '", method, "' on ", name());
        return false;
    }
    auto fn = it->second; // a copy: the method may register or replace methods
    scene().SafeCall(owner_, method.c_str(), fn);
    return true;
}

} // namespace plat
