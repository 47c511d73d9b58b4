#pragma once
// The pages the free-coins screen sends the player to, one per scene (scene.Extension<SocialPages>()),
// set by the app at start from the settings file; tests set the fields directly.
//   "social": "like_page" (the maker's social page) and "community" (its community group); both
//   empty unless configured, and an empty community switches the join reward off.
// Only web addresses are kept: anything else is one warning and leaves the page unset.
#include <string>

namespace plat {

class Scene;
class ServiceSettings;

class SocialPages {
public:
    explicit SocialPages(Scene&) {}

    std::string likePage;
    std::string community;

    void Configure(const ServiceSettings& settings);
};

} // namespace plat
