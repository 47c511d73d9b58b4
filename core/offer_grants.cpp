// The offer grants: coin packs, gem packs, double coins, the three bundle packs and ad removal.
// The store does its own part (flags, fixed amounts); what an offer holds is read from the screens
// that show it (the coin store's pack lists, the pack form's four values), so the screen that
// serves an offer id pays it through the handler it registered in the grant routes.
#include <string>

#include "core/config_manager.hpp"
#include "core/video_rewards.hpp"
#include "platform/core/log.hpp"
#include "platform/store/preference_store.hpp"

void ConfigManager::PurchaseSuccessCoin(int id) {
    const plat::PlayerPrefs::Batch batch; // the offer's grants are saved together
    if (!grantRoutes.Offer(id)) plat::Log::Error("offer grant: no coin pack ", id, "; nothing granted");
}

void ConfigManager::PurchaseSuccessGem(int id) {
    const plat::PlayerPrefs::Batch batch; // the offer's grants are saved together
    if (!grantRoutes.Offer(id)) plat::Log::Error("offer grant: no gem pack for offer ", id, "; nothing granted");
}

void ConfigManager::PurchaseSuccessDoubleCoin(int id) {
    const plat::PlayerPrefs::Batch batch; // the offer's grants are saved together
    VideoRewards::AnalyticsMark("iap_double");
    plat::PlayerPrefs::SetInt(GameConstaint::KeyDataGame::keyBuyDoubleCoin, 1);
    grantRoutes.Offer(id);
}

void ConfigManager::PurchaseSuccessRemoveAds(int id) {
    const plat::PlayerPrefs::Batch batch; // the offer's grants are saved together
    VideoRewards::AnalyticsMark("RemoveAdsForever");
    plat::PlayerPrefs::SetInt(GameConstaint::KeyDataGame::keyRemoveads, 1);
    GrantCoins(kRemoveAdsCoins);
    grantRoutes.Offer(id); // the store hides the offer and shows the coins received
}

void ConfigManager::PurchaseSuccessPack(int id) {
    const plat::PlayerPrefs::Batch batch; // the pack's grants are saved together
    if (!grantRoutes.Offer(id)) plat::Log::Error("offer grant: no bundle pack for offer ", id, "; nothing granted");
}
