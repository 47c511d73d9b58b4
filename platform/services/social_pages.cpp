#include "platform/services/social_pages.hpp"

#include <optional>

#include "platform/services/service_settings.hpp"
#include "platform/services/url_opener.hpp"

namespace plat {
namespace {

// A web address from the section, or none (a value that is not one is reported).
std::optional<std::string> WebAddress(const SettingsSection& section, std::string_view key) {
    std::optional<std::string> text = section.Text(key);
    if (!text || text->empty()) return text;
    if (!UrlOpener::IsWebAddress(*text)) {
        section.BadValue(key, "an http or https address");
        return std::nullopt;
    }
    return text;
}

} // namespace

void SocialPages::Configure(const ServiceSettings& settings) {
    const SettingsSection social = settings.Section("social");
    if (auto page = WebAddress(social, "like_page")) likePage = *page;
    if (auto group = WebAddress(social, "community")) community = *group;
    social.ReportUnknownKeys({"like_page", "community"});
}

} // namespace plat
