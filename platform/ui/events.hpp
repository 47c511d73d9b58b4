#pragma once
// A list of listeners called in the order they were added. Invoke calls each listener through a copy
// of the list, so listeners may add or remove listeners; an exception from one is logged and the
// others still run.
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/log.hpp"

namespace plat {

template <class... A> class Event {
public:
    // Returns an id for RemoveListener.
    int AddListener(std::function<void(A...)> fn) {
        const int id = nextId_++;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(A... args) const {
        const auto snapshot = listeners_;
        for (const auto& l : snapshot) {
            if (!l.fn) continue;
            try {
                l.fn(args...);
            } catch (const std::exception& e) {
                Log::Error("exception in event listener: ", e.what());
            } catch (...) {
                Log::Error("exception in event listener: unknown exception");
            }
        }
    }

private:
    struct Listener {
        int id;
        std::function<void(A...)> fn;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

} // namespace plat
