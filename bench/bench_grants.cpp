// The grant path, per operation, in the whole game scene: a completed coin video (the counters,
// the coin grant with its relabelled balances and the gift popup), a coin pack and a bundle pack
// through the service hub's grant routing (the bundle pack also saves the whole item table).
#include <benchmark/benchmark.h>

#include "bench/menu_game.hpp"
#include "core/config_manager.hpp"
#include "platform/anim/tween.hpp"
#include "screens/game_manager.hpp"
#include "services/cc_interface.hpp"
#include "shop/form_pack.hpp"
#include "shop/form_shop_coin.hpp"

namespace {

struct Game : bench::MenuGame {
    Game() {
        game.hub->formShopCoin->lst_CoinPack = {1000, 2200, 6000, 13000, 28000, 60000, 160000};
        FormPack& pack = *game.hub->formPack;
        pack.valuegift1 = 10, pack.valueGift2 = 500, pack.valueGift3 = 1, pack.valueGift4 = 1;
    }
    void Offer(int id) {
        game.services->ItemId = id;
        game.services->PurchaseSuccsseCallBack();
    }
};

// Each grant opens the gift popup, which starts its burst; dropped outside the timing.
void DropEffects(benchmark::State& state) {
    state.PauseTiming();
    plat::Tweens::KillAll();
    state.ResumeTiming();
}

void BM_CoinVideoGrant(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        g.game.store->RewardSuccessVideo(0);
        DropEffects(state);
    }
}
BENCHMARK(BM_CoinVideoGrant)->Unit(benchmark::kMicrosecond);

void BM_CoinPackOffer(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        g.Offer(0);
        DropEffects(state);
    }
}
BENCHMARK(BM_CoinPackOffer)->Unit(benchmark::kMicrosecond);

void BM_BundlePackOffer(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        g.Offer(15);
        DropEffects(state);
    }
}
BENCHMARK(BM_BundlePackOffer)->Unit(benchmark::kMicrosecond);

} // namespace
