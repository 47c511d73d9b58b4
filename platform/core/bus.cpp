/*
 * Maps names to lists of subscriptions and calls their handlers in list order on Send. depth_
 * counts the nested deliveries in progress; while it is above zero, Subscribe parks new entries in
 * pending_ and Unsubscribe only flags entries as ended. When the outermost Send finishes,
 * FlushPending sweeps out the ended entries and adds the parked ones. Participants are also held
 * by weak pointer, so a subscription does not keep a behaviour alive.
 */
#include "platform/core/bus.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"

namespace plat {

void Bus::Subscribe(Behaviour& participant, const std::string& name, Handler handler) {
    Subscription s{&participant, participant.weak_from_this(), name, std::move(handler)};
    if (depth_ > 0) {
        pending_.push_back(std::move(s));
        return;
    }
    Add(std::move(s));
}

void Bus::Subscribe(Behaviour& participant, const std::string& name, std::function<void()> handler) {
    Subscribe(participant, name, [h = std::move(handler)](const std::string&, const std::string&) { h(); });
}

void Bus::Add(Subscription s) {
    // The weak pointer is empty if the participant subscribed in its constructor, before a shared
    // pointer owned it; such a subscription is dropped here.
    if (s.alive.expired() || IsSubscribed(*s.participant, s.name)) return;
    byName_[s.name].push_back(std::make_shared<Subscription>(std::move(s)));
}

bool Bus::IsSubscribed(const Behaviour& participant, const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const auto& s) { return s->participant == &participant && !s->ended; });
}

void Bus::Unsubscribe(const Behaviour& participant, const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return;
    for (auto& s : it->second)
        if (s->participant == &participant) s->ended = true;
    if (depth_ == 0) std::erase_if(it->second, [](const auto& s) { return s->ended; });
}

void Bus::Forget(const Behaviour& participant) {
    for (auto& [name, list] : byName_) {
        for (auto& s : list)
            if (s->participant == &participant) s->ended = true;
    }
    // Parked entries are in no list yet, so the flags above miss them and they are removed
    // outright.
    std::erase_if(pending_, [&](const Subscription& s) { return s.participant == &participant; });
}

void Bus::Send(const std::string& name, const std::string& text) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return;
    const auto snapshot = it->second; // shared pointers: an unsubscribe mid-delivery is seen through `ended`
    ++depth_;
    for (const auto& s : snapshot) {
        // The lock keeps the behaviour in memory until its handler returns, even if the handler
        // lets go of the last other reference.
        auto alive = s->alive.lock();
        // An inactive participant misses this send but stays subscribed.
        if (s->ended || !alive || !alive->gameObject().activeInHierarchy()) continue;
        alive->scene().SafeCall(&alive->gameObject(), name.c_str(), [&] { s->handler(name, text); });
    }
    --depth_;
    if (depth_ == 0) FlushPending();
}

void Bus::Sweep() {
    if (depth_ > 0) return;
    for (auto& [name, list] : byName_) std::erase_if(list, [](const auto& s) { return s->ended || s->alive.expired(); });
}

void Bus::FlushPending() {
    Sweep();
    auto pending = std::move(pending_);
    pending_.clear();
    // Add repeats the duplicate check, so of two parked subscriptions by one participant to one
    // name the first wins.
    for (auto& s : pending) Add(std::move(s));
}

void Bus::Clear() {
    byName_.clear();
    pending_.clear();
}

} // namespace plat
