#pragma once
// The scene's notification bus: subscribe by name, send by name with an optional event text.
// Delivery is synchronous, in subscription order, to participants active in the hierarchy. A send
// made during a delivery is delivered completely before the outer one goes on; subscriptions made
// during a delivery take effect when the outermost delivery ends. No wildcards.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

class Behaviour;
class GameObject;

class Bus {
public:
    using Handler = std::function<void(const std::string& name, const std::string& text)>;

    // Subscribing again to a name the participant holds changes nothing.
    void Subscribe(Behaviour& participant, const std::string& name, Handler handler);
    void Subscribe(Behaviour& participant, const std::string& name, std::function<void()> handler);
    void Unsubscribe(const Behaviour& participant, const std::string& name);
    void Send(const std::string& name, const std::string& text = "");

    bool IsSubscribed(const Behaviour& participant, const std::string& name) const;
    // Ends every subscription of a participant (its object is being destroyed); they leave the
    // lists at the next sweep.
    void Forget(const Behaviour& participant);
    // Takes the ended subscriptions out, one pass over the lists (not during a delivery).
    void Sweep();
    void Clear();

private:
    struct Subscription {
        Behaviour* participant;
        std::weak_ptr<Behaviour> alive;
        std::string name;
        Handler handler;
        bool ended = false;
    };
    void Add(Subscription s);
    void FlushPending();

    std::unordered_map<std::string, std::vector<std::shared_ptr<Subscription>>> byName_;
    std::vector<Subscription> pending_;
    int depth_ = 0;
};

} // namespace plat
