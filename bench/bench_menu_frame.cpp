// The first frame of the open menu at 1280 x 720 in the software renderer, offscreen: a fresh
// renderer paints every look, lays out the texts and draws. /1 with the game's icon table in use
// (every picture rasterised, its file read anew each time; skipped without the icon cache, which
// scripts/deps.sh fetches), /0 on the drawn looks alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/menu_game.hpp"
#include "platform/render/display.hpp"
#include "platform/render/icon_pictures.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/ui/screen.hpp"
#include "screens/icon_table.hpp"
#include "shop/item_icons.hpp"

namespace {

void BM_FirstMenuFrame(benchmark::State& state) {
    plat::Screen::SetSize(1280, 720);
    bench::MenuGame game;
    const auto table = IconTable::Load();
    const bool pictures = state.range(0) == 1;
    if (pictures && (!table || !IconTable::Use().empty())) {
        state.SkipWithError("the icon cache lacks a set (run scripts/deps.sh)");
        return;
    }
    auto display = plat::Display::Offscreen(1280, 720);
    for (auto _ : state) {
        state.PauseTiming();
        plat::UseIconPictures(pictures ? table->pictures : plat::IconPictures{}); // forget the pictures read so far
        state.ResumeTiming();
        plat::SceneRenderer renderer(*display, ItemIcons::Shapes);
        renderer.Draw(game.scene);
        display->Present();
    }
    plat::UseIconPictures({});
}
BENCHMARK(BM_FirstMenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
