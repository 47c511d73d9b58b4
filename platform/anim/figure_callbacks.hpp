#pragma once
// A list of handlers for one figure callback (start, complete, event). Handlers run in the order
// they were added; one added while the callback fires runs from the next firing on, one removed
// while it fires does not run again.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace plat {

template <class... Args> class FigureCallbacks {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(handler), true});
        entries_.push_back(entry);
        return entry->id;
    }
    int operator+=(Handler handler) { return Add(std::move(handler)); }
    void Remove(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->live = false;
                entries_.erase(it);
                return;
            }
    }
    void Clear() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    // Calls every handler through `guard(fn)` (which catches what a handler throws).
    template <class Guard> void Fire(Guard&& guard, Args... args) const {
        if (entries_.empty()) return;
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->live) guard([&] { e->handler(args...); });
    }

private:
    struct Entry {
        int id;
        Handler handler;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

} // namespace plat
