/*
 * Passes one set of service settings to the scene's service extensions and registers the dump
 * sections that report on them. LoadServiceSettings produces the settings and ConfigureServices
 * distributes them; the latter has to run before BuildHubs, which reads the ad settings from the
 * scene. The dump closures look up the extensions and the hub components when a dump is made, so
 * they can be registered before those components exist.
 */
#include "app/outside_services.hpp"

#include <cstdio>
#include <cstdlib>

#include "app/readable_text.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/ad_settings.hpp"
#include "platform/services/cloud_messaging.hpp"
#include "platform/services/device.hpp"
#include "platform/services/leaderboard.hpp"
#include "platform/services/reminders.hpp"
#include "platform/services/remote_settings.hpp"
#include "platform/services/service_addresses.hpp"
#include "platform/services/service_settings.hpp"
#include "platform/services/social_pages.hpp"
#include "screens/platform_names.hpp"
#include "services/cc_ad.hpp"
#include "services/cc_interface.hpp"
#include "services/game_services.hpp"
#include "services/remote_tunables.hpp"

namespace app {
namespace {
// The last good remote-settings document, in the data folder.
constexpr const char* kRemoteSettingsCache = "remote_settings.json";
// The messaging registration token, kept between runs.
constexpr const char* kMessagingToken = "messaging_token";

// The two switches are read differently: a saleEnable of 2 reports the sale as on, whereas a
// PushEnable of 2 reports the promoted game as not offered.
plat::Json CatalogueState(const CC_Interface& hub) {
    return {{"loaded", hub.isLoadedXml},
            {"sale", hub.saleEnable != 0},
            {"salePercent", hub.propo_sale},
            {"moreGames", hub.linkApp.size()},
            {"promotedGame", hub.nameAppPush},
            {"promotedGameOffered", hub.PushEnable == 1}};
}

// The reminders and the leaderboard: their settings, and their dump sections.
void ConfigurePeriphery(plat::Scene& scene, const plat::ServiceSettings& settings, StateDump& dump) {
    scene.Extension<plat::ReminderScheduler>().Configure(settings);
    scene.Extension<plat::LocalGameServices>().Configure(settings, PlatformNames::kLeaderboardId);
    plat::Scene* where = &scene;
    dump.Add("reminders", [where] {
        // Starts as an array, so having no pending reminders shows as an empty list and not as
        // null.
        plat::Json out = plat::Json::array();
        for (const plat::PendingReminder& r : where->Extension<plat::ReminderScheduler>().Pending())
            out.push_back({{"id", r.id}, {"title", r.title}, {"body", r.body}, {"next", r.next.ToString()},
                           {"interval_seconds", r.intervalSeconds}, {"repeats", r.repeats}});
        return out;
    });
    dump.Add("leaderboard", [where] {
        // The sign-in details come from the scene's extension, the rank from the GameServices
        // component. Until that component exists its pointer is null and the rank reads 0.
        const plat::LocalGameServices& services = where->Extension<plat::LocalGameServices>();
        const GameServices* game = GameServices::current;
        return plat::Json{{"configured", services.config().has_value()},
                          {"signed_in", services.authenticated()},
                          {"player", services.userId()},
                          {"rank", game ? game->Rank : 0},
                          {"screen_open", services.leaderboardScreen() != nullptr}};
    });
}

} // namespace

// An empty name yields default settings and counts as success; ParseOptions refuses an empty
// --config value, so for a name from the options it means none was given. A file that fails to
// load prints its reason and returns none, which lets the caller tell the two cases apart.
std::optional<plat::ServiceSettings> LoadServiceSettings(const std::string& file) {
    if (file.empty()) return plat::ServiceSettings();
    std::string error;
    auto settings = plat::ServiceSettings::Load(file, error);
    if (!settings) std::fprintf(stderr, "--config %s: %s\n", Readable(file).c_str(), error.c_str());
    return settings;
}

// Call once per scene, before BuildHubs. The extensions are configured first and the dump sections
// added last, with `dump` holding closures that use the scene's address, so the scene must outlive
// it.
void ConfigureServices(plat::Scene& scene, const plat::ServiceSettings& settings, const std::filesystem::path& dataDir,
                       StateDump& dump) {
    plat::Device& device = scene.Extension<plat::Device>();
    // The environment is passed in as a function, so the device asks for variables by name; getenv
    // returns null for one that is not set.
    device.Configure(settings, PlatformNames::kApplicationId, [](const char* name) { return std::getenv(name); });
    // The remote settings receive three things: their section of the settings, the built-in
    // tunables and the path of the cached document in the data folder.
    scene.Extension<plat::RemoteSettings>().Begin(plat::RemoteSettings::FromSettings(
        settings.Section("remote_settings"), BuiltInTunables(), dataDir / kRemoteSettingsCache));
    scene.Extension<plat::ServiceAddresses>().Configure(settings);
    scene.Extension<plat::CloudMessaging>().Configure(dataDir / kMessagingToken);
    // BuildHubs hands these on to the ad network and takes the app key from them; stored after it
    // has run, they would not reach either component.
    scene.Extension<plat::SceneAdSettings>().settings = plat::ParseAdSettings(settings.Section("ads"));
    scene.Extension<plat::SocialPages>().Configure(settings);

    ConfigurePeriphery(scene, settings, dump);

    plat::Scene* where = &scene;
    // Copied into a string of its own because `settings` is the caller's reference and may be gone
    // by the time a dump runs the closure.
    const std::string origin = settings.origin();
    dump.Add("services", [where, origin] {
        const plat::Device& device = where->Extension<plat::Device>();
        plat::Json out = plat::Json::object();
        out["settings_file"] = origin;
        out["application_id"] = device.applicationId;
        out["region"] = device.region;
        const plat::RemoteSettings& remote = where->Extension<plat::RemoteSettings>();
        out["remote_settings"] = {{"from", plat::RemoteSettings::OriginName(remote.origin())},
                                  {"source", remote.originName()}};
        // The hub pointers are tested at dump time. While a hub does not exist its keys are left
        // out of the section, so a reader of the dump must not expect "tunables", "catalogue",
        // "ads" or "last_reward_id" to be present.
        if (const CC_Interface* hub = CC_Interface::Current) out["tunables"] = TunablesInForce(*hub);
        if (const CC_Interface* hub = CC_Interface::Current) out["catalogue"] = CatalogueState(*hub);
        if (const CC_Ad* ads = CC_Ad::Current) out["ads"] = ads->State();
        if (const CC_Interface* hub = CC_Interface::Current) out["last_reward_id"] = hub->RewardId;
        return out;
    });
}

} // namespace app
