#pragma once
// The base addresses of the game's small web services, each from its own section of the settings
// file as {"url": "http(s)://host[:port][/folder]"}:
//   "catalogue"   the cross-promotion catalogue server (the catalogue's path is added to it)
//   "messaging"   the push-registration server
//   "store_page"  the store's application pages (the rate flow)
// An address that is not a web address, or that carries a query or fragment, is one warning and
// stays unset. Unset (the built-in state): the service that needs it logs once and stays idle.
// One per scene (scene.Extension<ServiceAddresses>()); tests set the fields directly.
#include <string>
#include <string_view>

namespace plat {

class Scene;
class ServiceSettings;

class ServiceAddresses {
public:
    explicit ServiceAddresses(Scene&) {}

    std::string catalogue, messaging, storePage; // empty: not configured

    void Configure(const ServiceSettings& settings);

    // `base` with `path` (which starts with '/') after it; a '/' that ends `base` is dropped.
    static std::string Join(std::string_view base, std::string_view path);
};

} // namespace plat
