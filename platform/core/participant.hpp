/*
 * Gives behaviours short calls to their scene's bus. Subscribing and unsubscribing pass this
 * object as the subscriber, while sending passes only the name and text, so the bus is not told
 * who sent it.
 */
#pragma once
// Base of behaviours that talk on the scene's notification bus.
#include <string>

#include "platform/core/scene.hpp"

namespace plat {

class Participant : public Behaviour {
public:
    void Subscribe(const std::string& name, std::function<void()> handler) {
        scene().bus().Subscribe(*this, name, std::move(handler));
    }
    void Subscribe(const std::string& name, Bus::Handler handler) { scene().bus().Subscribe(*this, name, std::move(handler)); }
    void Unsubscribe(const std::string& name) { scene().bus().Unsubscribe(*this, name); }
    void Send(const std::string& name, const std::string& text = "") { scene().bus().Send(name, text); }
};

} // namespace plat
