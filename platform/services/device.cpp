#include "platform/services/device.hpp"

#include "platform/core/log.hpp"
#include "platform/services/service_settings.hpp"

namespace plat {

std::optional<std::string> RegionCode(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    std::string code;
    for (const char c : text) {
        if (c >= 'a' && c <= 'z') code.push_back(static_cast<char>(c - 'a' + 'A'));
        else if (c >= 'A' && c <= 'Z') code.push_back(c);
        else return std::nullopt;
    }
    return code;
}

std::optional<std::string> RegionOfLocale(std::string_view locale) {
    const size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    std::string_view country = locale.substr(underscore + 1);
    country = country.substr(0, country.find_first_of(".@"));
    return RegionCode(country);
}

std::optional<std::string> RegionFromEnvironment(const EnvironmentLookup& lookup) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        if (value != nullptr && *value != '\0') return RegionOfLocale(value);
    }
    return std::nullopt;
}

void Device::Configure(const ServiceSettings& settings, std::string_view builtInApplicationId,
                       const EnvironmentLookup& environment) {
    const SettingsSection top = settings.TopLevel();
    std::optional<std::string> id = top.Text("application_id");
    if (id && id->empty()) {
        top.BadValue("application_id", "a non-empty text");
        id.reset();
    }
    applicationId = id.value_or(std::string(builtInApplicationId));
    std::optional<std::string> code;
    if (const auto written = top.Text("region")) {
        code = RegionCode(*written);
        if (!code) top.BadValue("region", "a two-letter region code such as \"VN\"");
    }
    if (!code) code = RegionFromEnvironment(environment);
    region = code.value_or("");
    Log::Info("device: application ", applicationId, ", region ", region.empty() ? "unknown" : region);
}

} // namespace plat
