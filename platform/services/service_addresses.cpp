/*
 * Reads the service base addresses out of their settings sections and joins request paths onto
 * them; a missing or refused address becomes an empty string.
 */
#include "platform/services/service_addresses.hpp"

#include "platform/net/web_address.hpp"
#include "platform/services/service_settings.hpp"

namespace plat {
namespace {

std::string BaseAddress(const ServiceSettings& settings, std::string_view name) {
    const SettingsSection section = settings.Section(name);
    section.ReportUnknownKeys({"url"});
    const std::optional<std::string> url = section.Text("url");
    if (!url) return "";
    // Join appends the path as plain text, so after a base ending in "?a=1" the path "/list" would
    // become part of the query.
    if (!IsWebAddress(*url) || url->find_first_of("?#") != std::string::npos) {
        section.BadValue("url", "an http or https address without query or fragment");
        return "";
    }
    return *url;
}

} // namespace

void ServiceAddresses::Configure(const ServiceSettings& settings) {
    catalogue = BaseAddress(settings, "catalogue");
    messaging = BaseAddress(settings, "messaging");
    storePage = BaseAddress(settings, "store_page");
}

std::string ServiceAddresses::Join(std::string_view base, std::string_view path) {
    // Only one slash is dropped: "x/" with "/list" gives "x/list".
    if (!base.empty() && base.back() == '/') base.remove_suffix(1);
    std::string out(base);
    out += path;
    return out;
}

} // namespace plat
