// Opening the costume shop (every row's price label and video progress, the selections from the
// equipped items and the dressed preview) and one tab switch, per operation, in the whole game
// scene: a slow row rendering shows up here.
#include <benchmark/benchmark.h>

#include "bench/menu_game.hpp"
#include "platform/anim/tween.hpp"
#include "screens/game_manager.hpp"
#include "shop/form_shop.hpp"

namespace {

struct Game : bench::MenuGame {
    FormShop& shop() { return *game.hub->formShop; }
};

void BM_OpenShop(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        g.shop().Open();
        state.PauseTiming();
        plat::Tweens::KillAll(); // the fades that each opening starts
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenShop)->Unit(benchmark::kMicrosecond);

void BM_ShopTabSwitch(benchmark::State& state) {
    Game g;
    g.shop().Open();
    int tab = 0;
    for (auto _ : state) {
        tab = (tab + 1) % 9; // the category tabs (the costume tab parks the selections)
        g.shop().SelectShopItem(tab);
        state.PauseTiming();
        plat::Tweens::KillAll(); // the tab icons' scales
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShopTabSwitch)->Unit(benchmark::kMicrosecond);

} // namespace
