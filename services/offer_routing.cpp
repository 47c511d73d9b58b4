// The grant routing: the one place that maps an offer id to its grant in the game-state store.
// Every offer button sets ItemId and calls PurchaseSuccsseCallBack; offers are granted on the tap
// (the game has no payment step). An id outside 0..18 is logged and grants nothing.
#include <array>

#include "core/config_manager.hpp"
#include "platform/core/log.hpp"
#include "services/cc_interface.hpp"
#include "shop/shop_coin_content.hpp"

namespace {

// Offer ids first..last and their grant; the id is passed on where the grant takes one.
struct OfferRange {
    int first, last;
    void (*grant)(ConfigManager&, int id);
};
namespace SC = ShopCoinContent;
constexpr std::array<OfferRange, 5> kOffers{{
    {SC::kOfferFirstCoin, SC::kOfferFirstCoin + SC::kPackCount - 1, [](ConfigManager& s, int id) { s.PurchaseSuccessCoin(id); }},
    {SC::kOfferDoubleCoin, SC::kOfferDoubleCoin, [](ConfigManager& s, int id) { s.PurchaseSuccessDoubleCoin(id); }},
    {SC::kOfferFirstGem, SC::kOfferFirstGem + SC::kPackCount - 1, [](ConfigManager& s, int id) { s.PurchaseSuccessGem(id); }},
    {SC::kOfferFirstBundle, SC::kOfferFirstBundle + SC::kBundleCount - 1, [](ConfigManager& s, int id) { s.PurchaseSuccessPack(id); }},
    {SC::kOfferRemoveAds, SC::kOfferRemoveAds, [](ConfigManager& s, int id) { s.PurchaseSuccessRemoveAds(id); }},
}};

} // namespace

void CC_Interface::PurchaseSuccsseCallBack() {
    const int id = ItemId;
    plat::Log::Info("purchase susscces Item", id);
    ConfigManager* store = ConfigManager::instance;
    for (const OfferRange& offer : kOffers) {
        if (id < offer.first || id > offer.last) continue;
        if (store) offer.grant(*store, id);
        else plat::Log::Error("purchase: no game-state store; offer ", id, " not granted");
        return;
    }
}
