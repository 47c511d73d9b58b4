#pragma once
// The one seam between the store's grants and the screens that show them. When the scene is
// built, the screens register a handler for each video reward id and offer id they serve (one
// table of each, by id); a grant does its part in the store and then runs the handler of its id.
// The store knows no screen: nothing in core/ reaches a screen but through this table.
#include <functional>
#include <map>

class GrantRoutes {
public:
    using Handler = std::function<void(int id)>;

    // Registers (or replaces) the handler of an id.
    void OnVideo(int id, Handler handler) { videos_[id] = std::move(handler); }
    void OnOffer(int id, Handler handler) { offers_[id] = std::move(handler); }
    // Runs the handler of `id`; false when none is registered.
    bool Video(int id) const { return Run(videos_, id); }
    bool Offer(int id) const { return Run(offers_, id); }
    // No screen registered anything (a scene without screens).
    bool Empty() const { return videos_.empty() && offers_.empty(); }

private:
    static bool Run(const std::map<int, Handler>& table, int id) {
        const auto found = table.find(id);
        if (found == table.end() || !found->second) return false;
        const Handler handler = found->second; // a handler may register again while it runs
        handler(id);
        return true;
    }

    std::map<int, Handler> videos_, offers_;
};
