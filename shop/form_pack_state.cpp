/*
 * Gathers a JSON snapshot from the form, the bought flags and the stored preferences; the keys for
 * the form or the flags are left out when their source is absent.
 */
#include "shop/form_pack_state.hpp"

#include "core/config_manager.hpp"
#include "platform/store/clock.hpp"
#include "platform/store/preference_store.hpp"
#include "screens/screen_lookup.hpp"
#include "shop/form_pack.hpp"
#include "shop/shop_coin_content.hpp"

plat::Json PackState(const plat::Scene& scene) {
    plat::Json out = plat::Json::object();
    FormPack* pack = Screens::Find<FormPack>(scene);
    if (pack) {
        out["open"] = pack->isOpened;
        out["pack"] = pack->idPack;
        out["offer"] = pack->isOffTab;
    }
    if (const ConfigManager* store = ConfigManager::instance)
        out["bought"] = {store->BoughtPack1(), store->BoughtPack2(), store->BoughtPack3()};
    plat::Json timers = plat::Json::array();
    const plat::DateTime now = plat::Clocks::Trusted().Now();
    for (int n = 0; n < ShopCoinContent::kBundleCount; ++n) {
        const std::string& key = ShopCoinContent::BundleAt(n)->timerKey;
        plat::Json timer = {{"key", key}, {"stored", plat::PlayerPrefs::GetString(key, "")}, {"secondsLeft", nullptr}};
        // Division cuts toward zero, so 59.9 seconds left give 59. An end that passed a second or
        // more ago gives a negative number until the form's Update restarts it.
        if (pack && pack->CountDownsLoaded()) timer["secondsLeft"] = (pack->TimePack(n) - now).ticks / plat::TimeSpan::TicksPerSecond;
        timers.push_back(std::move(timer));
    }
    out["timers"] = std::move(timers);
    return out;
}
